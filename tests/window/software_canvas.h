// A renderer that draws into memory (SDL's software renderer on a surface), so the window
// code can be tested without a screen: draw a scene, then read its pixels.
#pragma once

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>

#include "app/sdl/sdl_handles.h"
#include "app/sdl/sdl_libraries.h"

namespace ww::sdl {

class SoftwareCanvas : public ::testing::Test {
protected:
    explicit SoftwareCanvas(int width = 540, int height = 960)
        : surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32)),
          renderer_(surface_ ? SDL_CreateSoftwareRenderer(surface_.get()) : nullptr) {}

    void SetUp() override {
        ASSERT_TRUE(libraries_.Ready()) << libraries_.Error();
        ASSERT_TRUE(renderer_) << SDL_GetError();
    }

    SDL_Renderer& Renderer() { return *renderer_; }

    // 0xRRGGBB at output pixel (x, y), y down.
    std::uint32_t Pixel(int x, int y) {
        SDL_RenderFlush(renderer_.get());
        const auto* p = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch + x * 4;
        return std::uint32_t{p[0]} << 16 | std::uint32_t{p[1]} << 8 | p[2];
    }

    // How many pixels of the box differ from `colour`.
    int CountOther(int x0, int y0, int x1, int y1, std::uint32_t colour) {
        int count = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) count += Pixel(x, y) != colour;
        return count;
    }

    SDL_Surface& Surface() {
        SDL_RenderFlush(renderer_.get());
        return *surface_;
    }

private:
    SdlLibraries libraries_{0};
    SurfaceHandle surface_;
    RendererHandle renderer_;
};

}  // namespace ww::sdl

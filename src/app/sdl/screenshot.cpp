/*
 * Copies the renderer's output into a surface of equal size and writes it as a PNG, stopping at
 * the first step that fails.
 */
#include "app/sdl/screenshot.h"

#include <SDL_image.h>

namespace ww::sdl {

bool SaveScreenshot(SDL_Renderer& renderer, const std::filesystem::path& file, std::string& error) {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(&renderer, &w, &h) != 0 || w <= 0 || h <= 0) {
        error = std::string("no picture to read: ") + SDL_GetError();
        return false;
    }
    // The format must match the one asked of SDL_RenderReadPixels, which fills these pixels row by
    // row using the surface's pitch.
    const SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface ||
        SDL_RenderReadPixels(&renderer, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels,
                             surface->pitch) != 0) {
        error = std::string("cannot read the pixels: ") + SDL_GetError();
        return false;
    }
    if (IMG_SavePNG(surface.get(), file.string().c_str()) != 0) {
        error = "cannot write " + file.string() + ": " + IMG_GetError();
        return false;
    }
    return true;
}

}  // namespace ww::sdl

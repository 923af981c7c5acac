// The game's window and its renderer: portrait, resizable, drawn at the full pixel
// resolution of high-DPI screens, with vsync where the driver offers it.
#pragma once

#include <memory>
#include <string>

#include "app/sdl/sdl_handles.h"

namespace ww::sdl {

class Window {
public:
    // Null (and `error` set) when no window or renderer can be made.
    static std::unique_ptr<Window> Open(int width, int height, std::string& error);

    SDL_Window& Sdl() const { return *window_; }
    SDL_Renderer& Renderer() const { return *renderer_; }

private:
    Window(WindowHandle window, RendererHandle renderer)
        : window_(std::move(window)), renderer_(std::move(renderer)) {}

    WindowHandle window_;
    RendererHandle renderer_;
};

}  // namespace ww::sdl

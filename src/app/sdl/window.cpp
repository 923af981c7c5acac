/*
 * Opens the window, then a renderer for it, accelerated with vsync if possible and software
 * otherwise. Each step fills the caller's error text and returns null on failure, and a window
 * already made is then destroyed by its handle.
 */
#include "app/sdl/window.h"

namespace ww::sdl {

std::unique_ptr<Window> Window::Open(int width, int height, std::string& error) {
    WindowHandle window(SDL_CreateWindow("Whiskerwall", SDL_WINDOWPOS_CENTERED,
                                         SDL_WINDOWPOS_CENTERED, width, height,
                                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    // A software renderer is the last resort, for drivers without acceleration.
    RendererHandle renderer(SDL_CreateRenderer(
        window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    if (!renderer) renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
    if (!renderer) {
        error = std::string("cannot draw in the window: ") + SDL_GetError();
        return nullptr;
    }
    // The constructor is private, which rules out make_unique. Window declares its renderer after
    // its window, so the renderer is destroyed first.
    return std::unique_ptr<Window>(new Window(std::move(window), std::move(renderer)));
}

}  // namespace ww::sdl

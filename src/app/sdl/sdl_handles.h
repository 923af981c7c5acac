// Owning handles for the SDL objects the front end keeps, so each is freed once, by the
// library call that made it.
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <memory>

namespace ww::sdl {

template <class T, void (*Free)(T*)>
struct Freer {
    void operator()(T* object) const {
        if (object) Free(object);
    }
};

using WindowHandle = std::unique_ptr<SDL_Window, Freer<SDL_Window, SDL_DestroyWindow>>;
using RendererHandle = std::unique_ptr<SDL_Renderer, Freer<SDL_Renderer, SDL_DestroyRenderer>>;
using TextureHandle = std::unique_ptr<SDL_Texture, Freer<SDL_Texture, SDL_DestroyTexture>>;
using SurfaceHandle = std::unique_ptr<SDL_Surface, Freer<SDL_Surface, SDL_FreeSurface>>;
using FontHandle = std::unique_ptr<TTF_Font, Freer<TTF_Font, TTF_CloseFont>>;
using ChunkHandle = std::unique_ptr<Mix_Chunk, Freer<Mix_Chunk, Mix_FreeChunk>>;
using MusicHandle = std::unique_ptr<Mix_Music, Freer<Mix_Music, Mix_FreeMusic>>;

}  // namespace ww::sdl

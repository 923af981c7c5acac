/*
 * Starts SDL, then SDL_image's PNG support, then SDL_ttf, stopping at the first failure and
 * keeping its message; the destructor shuts down, in reverse order, just those whose flag was set.
 */
#include "app/sdl/sdl_libraries.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

namespace ww::sdl {

SdlLibraries::SdlLibraries(Uint32 sdlSubsystems) {
    // Pictures are scaled smoothly; they are rasterised near their drawn size anyway.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    sdl_ = SDL_Init(sdlSubsystems) == 0;
    if (!sdl_) {
        error_ = std::string("SDL: ") + SDL_GetError();
        return;
    }
    // IMG_Init returns the formats it loaded, so the PNG bit is tested.
    image_ = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
    if (!image_) {
        error_ = std::string("SDL_image: ") + IMG_GetError();
        return;
    }
    ttf_ = TTF_Init() == 0;
    if (!ttf_) error_ = std::string("SDL_ttf: ") + TTF_GetError();
}

SdlLibraries::~SdlLibraries() {
    if (ttf_) TTF_Quit();
    if (image_) IMG_Quit();
    if (sdl_) SDL_Quit();
}

}  // namespace ww::sdl

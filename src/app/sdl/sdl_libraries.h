// SDL and the SDL_image and SDL_ttf libraries, started for as long as this object lives;
// the window, the tests and the benchmark each hold one.
#pragma once

#include <SDL.h>

#include <string>

namespace ww::sdl {

class SdlLibraries {
public:
    explicit SdlLibraries(Uint32 sdlSubsystems);
    ~SdlLibraries();
    SdlLibraries(const SdlLibraries&) = delete;
    SdlLibraries& operator=(const SdlLibraries&) = delete;

    bool Ready() const { return error_.empty(); }
    const std::string& Error() const { return error_; }

private:
    bool sdl_ = false;
    bool image_ = false;
    bool ttf_ = false;
    std::string error_;
};

}  // namespace ww::sdl

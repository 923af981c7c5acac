// Saves what the renderer has drawn so far this frame as a PNG, at the output's own
// pixel size (the window's drawable size, bars included, when the shape has any). Call before presenting.
#pragma once

#include <filesystem>
#include <string>

#include "app/sdl/sdl_handles.h"

namespace ww::sdl {

// False (and `error` set) when the pixels cannot be read or the file cannot be written.
bool SaveScreenshot(SDL_Renderer& renderer, const std::filesystem::path& file, std::string& error);

}  // namespace ww::sdl

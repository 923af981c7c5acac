// Chapter 0's layout as it was when the game was built: the build copies assets/Map/0.json
// into the program, so the game has a board even when no map file can be read.
#pragma once

#include <string_view>

namespace ww {

// The text of assets/Map/0.json.
std::string_view BuiltInMapText();

}  // namespace ww

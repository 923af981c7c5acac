// UTF-8 checks for text that comes from files: the game shows and prints only valid UTF-8,
// whatever bytes a damaged file held.
#pragma once

#include <string>
#include <string_view>

namespace ww {

bool IsValidUtf8(std::string_view bytes);

// The text with every byte that does not begin a valid sequence replaced by U+FFFD.
std::string ValidUtf8(std::string_view bytes);

}  // namespace ww

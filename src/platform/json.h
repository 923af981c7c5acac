// The JSON document type of the game's files: keys keep their insertion order and reals are
// 32-bit floats, so a record writes 0.6 as "0.6" and its keys in declaration order.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace ww {

using Json = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool,
                                  std::int64_t, std::uint64_t, float>;

// Far deeper than any of the game's files nest (a save record is three levels deep), far
// shallower than what would exhaust the stack: copying, comparing and writing a document
// all recurse into it.
inline constexpr int kMostJsonDepth = 16;

// The document a text holds, or nothing, with the reason in `why` when asked for: "parse
// error at line 1, column 9: ...", or "nested deeper than 16 levels" for a text that is
// refused before any of its values is built.
std::optional<Json> ParseJson(std::string_view text, std::string* why = nullptr);

}  // namespace ww

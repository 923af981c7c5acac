// The JSON document type of the game's files: keys keep their insertion order and reals are
// 32-bit floats, so a record writes 0.6 as "0.6" and its keys in declaration order.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace ww {

using Json = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool,
                                  std::int64_t, std::uint64_t, float>;

}  // namespace ww

// Dotted paths into JSON documents for the runner's `set`, `print PATH` and `expect`:
// "cash", "cardDatas.24.level", "state.paused". Numbers in a path index arrays.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/json.h"

namespace ww::sim {

// The value at `path` inside `doc`, or nothing when a step does not exist.
std::optional<Json> JsonAt(const Json& doc, std::string_view path);

// Replaces the existing value at `path`; false (doc untouched) when a step does not exist.
bool SetJsonAt(Json& doc, std::string_view path, Json value);

// Compares two values with "==", "!=", "<", "<=", ">", ">=". Numbers compare as numbers
// whatever their JSON kind; strings compare as text; other kinds only support == and !=.
// Returns nothing for an unknown operator or an ordering between kinds that have none.
std::optional<bool> CompareJson(const Json& left, std::string_view op, const Json& right);

// Reads a script word as JSON; a word that is not JSON, or nests deeper than any of the
// game's files, is taken as a plain string.
Json ParseValueWord(const std::string& word);

}  // namespace ww::sim

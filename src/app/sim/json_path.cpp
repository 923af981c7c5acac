/*
 * Finds, replaces and compares values in JSON documents. JsonAt and SetJsonAt both go through
 * Walk, which takes one Step per dotted key; the templates let the same walk serve const and
 * writable documents. A null pointer from Step ends the walk and comes out as nullopt or false.
 */
#include "app/sim/json_path.h"

#include <charconv>

namespace ww::sim {
namespace {

// Walks one path step; null when it does not exist.
template <class J>
J* Step(J& node, std::string_view key) {
    if (node.is_object()) {
        const auto it = node.find(std::string(key));
        return it == node.end() ? nullptr : &*it;
    }
    if (node.is_array()) {
        size_t index = 0;
        const auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), index);
        // The whole key must be digits and in range: "2x" stops short of the end, and "-1" fails
        // because the index is unsigned.
        if (ec != std::errc{} || end != key.data() + key.size() || index >= node.size())
            return nullptr;
        return &node[index];
    }
    return nullptr;
}

// For "cardDatas.24.level" it steps by "cardDatas", then "24", then "level". An empty path gives
// the document itself.
template <class J>
J* Walk(J& doc, std::string_view path) {
    J* at = &doc;
    while (at && !path.empty()) {
        const size_t dot = path.find('.');
        at = Step(*at, path.substr(0, dot));
        path = dot == std::string_view::npos ? std::string_view{} : path.substr(dot + 1);
    }
    return at;
}

}  // namespace

std::optional<Json> JsonAt(const Json& doc, std::string_view path) {
    const Json* found = Walk(doc, path);
    if (!found) return std::nullopt;
    return *found;
}

// Nothing is created on the way, so a misspelt key cannot add a new entry.
bool SetJsonAt(Json& doc, std::string_view path, Json value) {
    Json* found = Walk(doc, path);
    if (!found) return false;
    *found = std::move(value);
    return true;
}

std::optional<bool> CompareJson(const Json& left, std::string_view op, const Json& right) {
    int order = 0;  // -1, 0, 1 once known
    bool ordered = false;
    if (left.is_number() && right.is_number()) {
        const double a = left.get<double>(), b = right.get<double>();
        order = a < b ? -1 : (a > b ? 1 : 0);
        ordered = true;
    } else if (left.is_string() && right.is_string()) {
        const int c = left.get_ref<const std::string&>().compare(right.get_ref<const std::string&>());
        order = c < 0 ? -1 : (c > 0 ? 1 : 0);
        ordered = true;
    }
    const bool equal = ordered ? order == 0 : left == right;
    if (op == "==") return equal;
    if (op == "!=") return !equal;
    // Equality is answered before this point because it works for kinds that have no order, such
    // as booleans and objects.
    if (!ordered) return std::nullopt;
    if (op == "<") return order < 0;
    if (op == "<=") return order <= 0;
    if (op == ">") return order > 0;
    if (op == ">=") return order >= 0;
    return std::nullopt;
}

Json ParseValueWord(const std::string& word) {
    std::optional<Json> parsed = ParseJson(word);
    if (!parsed) return Json(word);
    return std::move(*parsed);
}

}  // namespace ww::sim

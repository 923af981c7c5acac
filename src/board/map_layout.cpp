/*
 * Reads a chapter's board from JSON and checks it before anything is built from it. Parsing stops
 * at the first problem and yields either a whole layout or a message, never a partly filled
 * layout. Loading wraps this with a fallback to map 0 and gathers the messages of each failed try
 * for the caller.
 */
#include "board/map_layout.h"

#include <cmath>
#include <set>

#include "platform/json.h"

namespace ww {

namespace {

// Fails on a missing key, a value that is not a number, or one too large to stay finite as a
// float. Use out only after true, as it may have been written before the last check fails.
bool ReadNumber(const Json& object, const char* key, float& out) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_number()) return false;
    out = it->get<float>();
    return std::isfinite(out);
}

bool ReadPoint(const Json& pair, Vec2& out) {
    // The size is checked before the elements are indexed, so a short list is refused rather than
    // read past its end.
    if (!pair.is_array() || pair.size() != 2 || !pair[0].is_number() || !pair[1].is_number())
        return false;
    out = {pair[0].get<float>(), pair[1].get<float>()};
    return std::isfinite(out.x) && std::isfinite(out.y);
}

// Reads one slot list; ids must lie in [firstId, firstId + count) and not repeat.
std::string ReadSlots(const Json& doc, const char* key, int firstId, int count,
                      std::vector<SlotLayout>& out) {
    const auto list = doc.find(key);
    if (list == doc.end() || !list->is_array()) return std::string(key) + " is not a list";
    std::set<int> seen;
    for (const Json& entry : *list) {
        SlotLayout slot;
        // An entry that is not an object gets end() as well, so the test below refuses it together
        // with one that has no id, before id is dereferenced.
        const auto id = entry.is_object() ? entry.find("id") : entry.end();
        if (id == entry.end() || !id->is_number_integer() ||
            !ReadNumber(entry, "x", slot.position.x) || !ReadNumber(entry, "y", slot.position.y))
            return std::string(key) + " holds an entry without id, x and y";
        slot.id = id->get<int>();
        // The upper bound is exclusive: a firstId of 20 with a count of 5 admits 20 to 24, the
        // range the message prints.
        if (slot.id < firstId || slot.id >= firstId + count)
            return std::string(key) + " holds slot id " + std::to_string(slot.id) +
                   ", outside " + std::to_string(firstId) + "-" +
                   std::to_string(firstId + count - 1);
        if (!seen.insert(slot.id).second)
            return std::string(key) + " holds slot id " + std::to_string(slot.id) + " twice";
        out.push_back(slot);
    }
    // An empty string means success. After a failure out may hold the entries read so far, so the
    // caller must drop it.
    return {};
}

}  // namespace

MapParse ParseMapLayout(std::string_view text) {
    // With exceptions turned off, malformed text gives a discarded value, which is no object and
    // so fails the next check.
    const Json doc = Json::parse(text, nullptr, false);
    if (!doc.is_object()) return {{}, "not a JSON object"};
    MapLayout layout;
    const auto ground = doc.find("ground");
    if (ground == doc.end() || !ground->is_string()) return {{}, "no ground picture"};
    layout.ground = ground->get<std::string>();
    const auto moves = doc.find("moveList");
    if (moves == doc.end() || !moves->is_array()) return {{}, "moveList is not a list"};
    for (const Json& pair : *moves) {
        Vec2 point;
        if (!ReadPoint(pair, point)) return {{}, "moveList holds something other than [x, y]"};
        layout.moveList.push_back(point);
    }
    // A single waypoint would leave the path without a leg.
    if (layout.moveList.size() < 2) return {{}, "moveList needs two waypoints or more"};
    const auto end = doc.find("endPos");
    if (end == doc.end() || !end->is_object() || !ReadNumber(*end, "x", layout.endPos.x) ||
        !ReadNumber(*end, "y", layout.endPos.y) || !ReadNumber(*end, "width", layout.endSize.x) ||
        !ReadNumber(*end, "height", layout.endSize.y))
        return {{}, "endPos needs x, y, width and height"};
    std::string problem = ReadSlots(doc, "makeSlots", 0, kMakeSlotCount, layout.makeSlots);
    // Field ids start where the make ids end, so no id can occur in both lists. An earlier problem
    // is kept and this list is then not read.
    if (problem.empty())
        problem = ReadSlots(doc, "fieldSlots", kMakeSlotCount, kFieldSlotCount, layout.fieldSlots);
    if (!problem.empty()) return {{}, problem};
    return {std::move(layout), {}};
}

// A filled problem does not mean failure: when the chapter's own map is bad but map 0 loads, the
// caller gets a usable layout and the reason for the switch.
MapLayout LoadMapLayout(const Resources& resources, int chapter, std::string& problem) {
    problem.clear();
    for (const int tried : {chapter, 0}) {
        const std::string name = "Map/" + std::to_string(tried);
        const auto text = resources.ReadText(name);
        MapParse parsed = text ? ParseMapLayout(*text) : MapParse{{}, "missing"};
        if (parsed.layout) return std::move(*parsed.layout);
        resources.Report(name + ".json", text ? "is damaged: " + parsed.error
                                              : "is missing (looked in " +
                                                    resources.Folder().string() + ")");
        if (!problem.empty()) problem += "; ";
        problem += name + ": " + parsed.error;
        // For chapter 0 both tries are the same map; stopping here keeps its failure from being
        // reported twice.
        if (tried == 0) break;
    }
    // Both maps failed: the caller gets a layout without waypoints or slots, and problem says why.
    return {};
}

}  // namespace ww

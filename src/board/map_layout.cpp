/*
 * Turns a chapter's JSON text into a checked layout and decides which text to use. LoadMapLayout
 * tries the chapter's file, then chapter 0's, then the built-in text, and passes what it could
 * read to ParseMapLayout, which stops at the first fault and returns a reason instead of a layout.
 * Positions are tested against one rectangle derived from a default camera, so the limits don't
 * follow the live camera. Nothing is kept between calls.
 */
#include "board/map_layout.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <sstream>

#include "board/builtin_map.h"
#include "platform/camera.h"
#include "platform/json.h"

namespace ww {

namespace {

// "2.5, -1"
std::string PointText(Vec2 point) {
    std::ostringstream text;
    text << point.x << ", " << point.y;
    return text.str();
}

// `out` is written before the finite test, so after a false it may hold an unusable value; both
// callers drop the result then. The test catches numbers such as 1e39, which fit a double but not
// a float.
bool ReadNumber(const Json& object, const char* key, float& out) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_number()) return false;
    out = it->get<float>();
    return std::isfinite(out);
}

// Exactly two numbers make a point: [1, 2, 3] is refused rather than cut short.
bool ReadPoint(const Json& pair, Vec2& out) {
    if (!pair.is_array() || pair.size() != 2 || !pair[0].is_number() || !pair[1].is_number())
        return false;
    out = {pair[0].get<float>(), pair[1].get<float>()};
    return std::isfinite(out.x) && std::isfinite(out.y);
}

// Reads one slot list; ids must lie in [firstId, firstId + count) and not repeat, and every
// slot must lie on the board.
std::string ReadSlots(const Json& doc, const char* key, int firstId, int count,
                      std::vector<SlotLayout>& out) {
    const auto list = doc.find(key);
    if (list == doc.end() || !list->is_array()) return std::string(key) + " is not a list";
    const Rect board = MapBounds();
    std::set<int> seen;
    for (const Json& entry : *list) {
        SlotLayout slot;
        // For an entry that is no object, `id` becomes that entry's own end(), so the test below
        // refuses it before the iterator is read.
        const auto id = entry.is_object() ? entry.find("id") : entry.end();
        if (id == entry.end() || !id->is_number_integer() ||
            !ReadNumber(entry, "x", slot.position.x) || !ReadNumber(entry, "y", slot.position.y))
            return std::string(key) + " holds an entry without id, x and y";
        // The range is tested on 64 bits, before narrowing to int: 4294967296 cast straight to int
        // would become 0 and could pass for a real slot. An unsigned value above INT64_MAX is
        // capped first so that it can't wrap to a negative number.
        const std::int64_t wide = id->is_number_unsigned()
                                      ? static_cast<std::int64_t>(std::min<std::uint64_t>(
                                            id->get<std::uint64_t>(), INT64_MAX))
                                      : id->get<std::int64_t>();
        // The range is half open: with firstId 0 and count 3, ids 0 to 2 pass and 3 is refused as
        // outside 0-2.
        if (wide < firstId || wide >= firstId + count)
            return std::string(key) + " holds slot id " + std::to_string(wide) + ", outside " +
                   std::to_string(firstId) + "-" + std::to_string(firstId + count - 1);
        slot.id = static_cast<int>(wide);
        // Ids tie a slot to its saved record, and the lookups in slots.cpp take the first match,
        // so two slots with one id would share a record.
        if (!seen.insert(slot.id).second)
            return std::string(key) + " holds slot id " + std::to_string(slot.id) + " twice";
        if (!OnMap(board, slot.position))
            return std::string(key) + " holds slot id " + std::to_string(slot.id) +
                   " off the board at " + PointText(slot.position);
        // Kept in the file's order, not sorted by id. A list shorter than `count` is accepted, so
        // code that opens slots has to go by the list's real size.
        out.push_back(slot);
    }
    return {};
}

}  // namespace

Rect MapBounds() {
    const Camera view;
    const Vec2 centre = view.position.XY();
    // Scales the half extents about the camera's centre: a half height of 4 becomes 5, so a point
    // may lie 1 unit past that edge.
    const Vec2 half = Vec2{view.HalfWidth(), view.halfHeight} * kMapMarginShare;
    return {centre - half, centre + half};
}

bool OnMap(const Rect& bounds, Vec2 point) {
    return point.x >= bounds.min.x && point.x <= bounds.max.x && point.y >= bounds.min.y &&
           point.y <= bounds.max.y;
}

MapParse ParseMapLayout(std::string_view text) {
    const std::optional<Json> parsed = ParseJson(text);
    if (!parsed || !parsed->is_object()) return {{}, "not a JSON object"};
    const Json& doc = *parsed;
    const Rect board = MapBounds();
    MapLayout layout;
    const auto ground = doc.find("ground");
    if (ground == doc.end() || !ground->is_string()) return {{}, "no ground picture"};
    layout.ground = ground->get<std::string>();
    const auto moves = doc.find("moveList");
    if (moves == doc.end() || !moves->is_array()) return {{}, "moveList is not a list"};
    // Tested before the loop, so an oversized list is refused without reading its points.
    if (moves->size() > kMostWaypoints)
        return {{}, "moveList holds more than " + std::to_string(kMostWaypoints) + " waypoints"};
    for (const Json& pair : *moves) {
        Vec2 point;
        if (!ReadPoint(pair, point)) return {{}, "moveList holds something other than [x, y]"};
        if (!OnMap(board, point)) return {{}, "moveList leaves the board at " + PointText(point)};
        layout.moveList.push_back(point);
    }
    // A list with one point or none gets through the loop above, but a path needs at least one
    // leg.
    if (layout.moveList.size() < 2) return {{}, "moveList needs two waypoints or more"};
    const auto end = doc.find("endPos");
    if (end == doc.end() || !end->is_object() || !ReadNumber(*end, "x", layout.endPos.x) ||
        !ReadNumber(*end, "y", layout.endPos.y) || !ReadNumber(*end, "width", layout.endSize.x) ||
        !ReadNumber(*end, "height", layout.endSize.y))
        return {{}, "endPos needs x, y, width and height"};
    const Vec2 boardSize = board.max - board.min;
    // The gate's position and its size are tested separately, so a gate near an edge may reach
    // past it.
    if (!OnMap(board, layout.endPos) || !(layout.endSize.x > 0) || !(layout.endSize.y > 0) ||
        layout.endSize.x > boardSize.x || layout.endSize.y > boardSize.y)
        return {{}, "endPos is not a gate on the board"};
    std::string problem = ReadSlots(doc, "makeSlots", 0, kMakeSlotCount, layout.makeSlots);
    // Field slots are read only when the make slots were good, so the first fault is the one
    // reported. Their ids start where the make slots' end, so no id can be in both lists although
    // each call has its own `seen`.
    if (problem.empty())
        problem = ReadSlots(doc, "fieldSlots", kMakeSlotCount, kFieldSlotCount, layout.fieldSlots);
    if (!problem.empty()) return {{}, problem};
    return {std::move(layout), {}};
}

MapLayout LoadMapLayout(const Resources& resources, int chapter, std::string& problem) {
    problem.clear();
    for (const int tried : {chapter, 0}) {
        const std::string name = "Map/" + std::to_string(tried);
        const FileRead read = resources.Read(name);
        // A failed read is wrapped as a parse without a layout, so both kinds of failure take the
        // same path below.
        MapParse parsed = read.bytes ? ParseMapLayout(*read.bytes) : MapParse{{}, read.problem};
        // `problem` may be filled even on success: when chapter 5 fails and chapter 0 loads, it
        // still tells what was wrong with Map/5.
        if (parsed.layout) return std::move(*parsed.layout);
        resources.Report(name + ".json",
                         read.bytes ? "is damaged: " + parsed.error : resources.Unread(read));
        if (!problem.empty()) problem += "; ";
        problem += name + ": " + parsed.error;
        // When chapter 0 itself was asked for, both entries of the loop are 0; leaving here keeps
        // it from being read and reported twice.
        if (tried == 0) break;
    }
    // The game's own copy of chapter 0, made from the same file when it was built.
    problem += "; the built-in board is used";
    MapParse builtIn = ParseMapLayout(BuiltInMapText());
    return builtIn.layout ? std::move(*builtIn.layout) : MapLayout{};
}

}  // namespace ww

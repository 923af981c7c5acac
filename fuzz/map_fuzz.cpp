// Feeds arbitrary text to the chapter-map reader: it must accept a layout the board can use
// or refuse it with a reason, never crash; an accepted layout keeps its slot ids in range and
// everything on the board.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "board/map_layout.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const ww::MapParse parse = ww::ParseMapLayout(text);
    if (!parse.layout) {
        if (parse.error.empty()) std::abort();
        return 0;
    }
    const ww::MapLayout& map = *parse.layout;
    if (map.moveList.size() < 2 || map.moveList.size() > ww::kMostWaypoints) std::abort();
    const ww::Rect board = ww::MapBounds();
    for (ww::Vec2 point : map.moveList)
        if (!ww::OnMap(board, point)) std::abort();
    if (!ww::OnMap(board, map.endPos)) std::abort();
    for (const ww::SlotLayout& slot : map.makeSlots)
        if (slot.id < 0 || slot.id >= ww::kMakeSlotCount || !ww::OnMap(board, slot.position))
            std::abort();
    for (const ww::SlotLayout& slot : map.fieldSlots)
        if (slot.id < ww::kMakeSlotCount || slot.id >= ww::kMakeSlotCount + ww::kFieldSlotCount ||
            !ww::OnMap(board, slot.position))
            std::abort();
    return 0;
}

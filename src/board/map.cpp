/*
 * Builds the board's scenery and slots from a MapLayout in one pass of the constructor: ground,
 * path tiles, end gate, summoning area, then make slots and field slots. Sorting constants decide
 * what covers what, with the ground lowest, then path, gate, locks and slots. What later steps
 * need is kept in moveList, endPos, makeSlots and fieldSlots.
 */
#include "board/map.h"

#include <algorithm>
#include <cmath>

#include "board/cat_slot.h"
#include "platform/mirrored_edges.h"
#include "platform/sprite.h"

namespace ww {

namespace {

constexpr int kGroundOrder = -100;
constexpr int kPathOrder = -60;
constexpr int kGateOrder = -50;
constexpr int kLockOrder = CatSlot::kSortingOrder - 1;
constexpr float kDegPerRad = 57.29578f;

Sprite& AddSprite(Node& parent, std::string name, std::string picture, Vec2 at, Vec2 size,
                  int order) {
    Sprite& sprite = parent.Add<Sprite>(std::move(name));
    sprite.picture = std::move(picture);
    sprite.localPosition = {at.x, at.y, 0};
    sprite.size = size;
    sprite.sortingOrder = order;
    return sprite;
}

// Square tiles laid edge to edge along each leg of the path, turned with it, and one on
// every waypoint so that the corners are filled.
void LayPath(Node& map, const std::vector<Vec2>& points) {
    const Vec2 tile{kPathWidth, kPathWidth};
    // Written as i + 1 < size because size() - 1 would wrap round on an empty path.
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const Vec2 from = points[i], leg = points[i + 1] - from;
        const float length = leg.Length();
        // Rounded up so that tiles overlap rather than leave gaps: a leg of 2.5 widths gets 3
        // tiles, centred at 1/6, 1/2 and 5/6 of its length. Two equal waypoints give length 0, and
        // max still lays one tile.
        const int count = std::max(1, static_cast<int>(std::ceil(length / kPathWidth)));
        const float angle = std::atan2(leg.y, leg.x) * kDegPerRad;
        for (int t = 0; t < count; ++t) {
            const float share = (static_cast<float>(t) + 0.5f) / static_cast<float>(count);
            AddSprite(map, "pathTile", "Sprite/path_tile", from + leg * share, tile, kPathOrder)
                .localRotationDeg = angle;
        }
    }
    for (Vec2 point : points)
        AddSprite(map, "pathTile", "Sprite/path_tile", point, tile, kPathOrder);
}

// The ground a dragged cat is shown idle over: the summoning board out to its slots' edges.
void AddMakeArea(Engine& engine, Node& map, const std::vector<SlotLayout>& slots) {
    // front() below needs at least one slot.
    if (slots.empty()) return;
    Vec2 low = slots.front().position, high = low;
    for (const SlotLayout& slot : slots) {
        low = {std::min(low.x, slot.position.x), std::min(low.y, slot.position.y)};
        high = {std::max(high.x, slot.position.x), std::max(high.y, slot.position.y)};
    }
    Node& area = map.Add<Node>("MakeArea");
    area.localPosition = {(low.x + high.x) / 2, (low.y + high.y) / 2, 0};
    // Positions are slot centres, so half a slot is added on each side: centres at x 0 and 4 give
    // a width of 4 + kMakeSlotSize. The box also covers the gaps between slots.
    area.size = {high.x - low.x + kMakeSlotSize, high.y - low.y + kMakeSlotSize};
    engine.physics.AddBox(area, area.size, "MakeSlot", 0);
}

void AddSlots(Engine& engine, Node& map, const std::vector<SlotLayout>& layouts, bool field,
              std::vector<CatSlot*>& out) {
    const float side = field ? kFieldSlotSize : kMakeSlotSize;
    for (const SlotLayout& layout : layouts) {
        // The lock hangs on the map, not on the slot, since the slot starts hidden while its lock
        // must show. Open hides it through lockObj.
        Sprite& lock = AddSprite(map, "lock" + std::to_string(layout.id), "Sprite/slot_locked",
                                 layout.position, {side, side}, kLockOrder);
        CatSlot& slot = map.Add<CatSlot>(engine, layout.id, field, side);
        slot.localPosition = {layout.position.x, layout.position.y, 0};
        slot.lockObj = &lock;
        // Keeps the layout's order, so makeSlots and fieldSlots follow it too.
        out.push_back(&slot);
    }
}

}  // namespace

Map::Map(Engine& engine, const MapLayout& layout) : Node("Map") {
    // Screens taller or wider than 9:16 see past the ground's edges, onto its mirror images.
    AddMirroredEdges(AddSprite(*this, "ground", layout.ground, {0, 0},
                               {Camera::kWorldWidth, Camera::kWorldHeight}, kGroundOrder));
    LayPath(*this, layout.moveList);
    for (Vec2 point : layout.moveList) moveList.push_back({point.x, point.y, 0});
    Sprite& gate = AddSprite(*this, "EndPos", "Sprite/end_gate", layout.endPos, layout.endSize,
                             kGateOrder);
    engine.physics.AddBox(gate, gate.size, "EndPos", 0);
    endPos = &gate;
    AddMakeArea(engine, *this, layout.makeSlots);
    AddSlots(engine, *this, layout.makeSlots, false, makeSlots);
    AddSlots(engine, *this, layout.fieldSlots, true, fieldSlots);
}

}  // namespace ww

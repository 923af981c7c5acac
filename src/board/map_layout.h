// A chapter's board layout as the map resources hold it ("Map/<chapter>"): the ground
// picture, the enemy path's waypoints with the gate at its end, and the make and field slots
// in the order they open. Positions are world units under the 10-unit-tall camera.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/record_bounds.h"
#include "platform/canvas.h"
#include "platform/math.h"
#include "platform/resources.h"

namespace ww {

// Sizes the layouts are drawn for, in world units.
inline constexpr float kMakeSlotSize = 0.8f;
inline constexpr float kFieldSlotSize = 0.74f;
inline constexpr float kPathWidth = 0.4f;
// The world between the top bar and the bottom bar of the main screen: the whole board
// stays inside it.
inline constexpr Rect kBoardArea{{-2.8125f, -3.125f}, {2.8125f, 3.02f}};

// The slot counts are record bounds (core/record_bounds.h): make slots take ids from 0, field
// slots the ids after them.
inline constexpr int kFirstFieldSlotId = kMakeSlotCount;

struct SlotLayout {
    int id = 0;
    Vec2 position;
};

struct MapLayout {
    std::string ground;  // a picture, "Sprite/ground_meadow"
    std::vector<Vec2> moveList;
    Vec2 endPos;
    Vec2 endSize;
    std::vector<SlotLayout> makeSlots;
    std::vector<SlotLayout> fieldSlots;
};

struct MapParse {
    std::optional<MapLayout> layout;
    std::string error;  // why there is none
};

// Accepts a layout with a ground, at least two waypoints, an end area, and slot ids in
// their kind's range without repeats; anything else is refused with the reason.
MapParse ParseMapLayout(std::string_view text);

// The layout of `chapter`; chapter 0's when that one is missing or broken, and an empty
// board when chapter 0's is too. `problem` says what was wrong, or is emptied.
MapLayout LoadMapLayout(const Resources& resources, int chapter, std::string& problem);

}  // namespace ww

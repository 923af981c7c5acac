// A chapter's board layout as the map resources hold it ("Map/<chapter>"): the ground
// picture, the enemy path's waypoints with the gate at its end, and the make and field slots
// in the order they open. Positions are world units under the camera (Camera::kWorldHeight).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/record_bounds.h"
#include "platform/camera.h"
#include "platform/canvas.h"
#include "platform/math.h"
#include "platform/resources.h"

namespace ww {

// Sizes the layouts are drawn for, in world units.
inline constexpr float kMakeSlotSize = 1.56f;
inline constexpr float kFieldSlotSize = 1.38f;
inline constexpr float kPathWidth = 0.66f;
// The world between the top bar (its buttons end 380 canvas pixels from the top) and the
// bottom bar (360 pixels tall) of the main screen: the whole board stays inside it.
inline constexpr float kBoardTopPx = 1540;
inline constexpr float kBoardBottomPx = 360;
inline constexpr float kPixelsPerUnit = kCanvasSize.y / Camera::kWorldHeight;
inline constexpr Rect kBoardArea{
    {-Camera::kWorldWidth / 2, (kBoardBottomPx - kCanvasSize.y / 2) / kPixelsPerUnit},
    {Camera::kWorldWidth / 2, (kBoardTopPx - kCanvasSize.y / 2) / kPixelsPerUnit}};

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

// Where a layout may put its waypoints, gate and slots: the camera's view of the world with
// a quarter of it again beyond each edge, so a path may begin or end off screen. Anything
// further is damage; the bound keeps the path's tiles few and its arithmetic finite.
inline constexpr float kMapMarginShare = 1.25f;
Rect MapBounds();
bool OnMap(const Rect& bounds, Vec2 point);  // edges included

// A path of more legs than this is damage too, however short the legs.
inline constexpr std::size_t kMostWaypoints = 64;

struct MapParse {
    std::optional<MapLayout> layout;
    std::string error;  // why there is none
};

// Accepts a layout with a ground, two to kMostWaypoints waypoints, an end area, and slot ids
// in their kind's range without repeats, all within MapBounds; anything else is refused
// with the reason.
MapParse ParseMapLayout(std::string_view text);

// The layout of `chapter`; chapter 0's when that one is missing or broken, and the copy of
// chapter 0 built into the game when that file is too, so there is always a board to play.
// `problem` says what was wrong, or is emptied.
MapLayout LoadMapLayout(const Resources& resources, int chapter, std::string& problem);

}  // namespace ww

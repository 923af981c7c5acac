// The interface canvas: its reference size in pixels and the axis-aligned rectangles that
// scroll strips clip to. Touches arrive in canvas pixels, origin bottom-left, y up.
#pragma once

#include <algorithm>

#include "platform/math.h"

namespace ww {

inline constexpr Vec2 kCanvasSize{1080, 1920};

// Half-open, [min, max), so an empty or collapsed rectangle contains no point.
struct Rect {
    Vec2 min;
    Vec2 max;

    bool Contains(Vec2 p) const {
        return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y;
    }
    // The overlap; rectangles that do not meet give a collapsed (empty) one.
    Rect Intersect(Rect other) const {
        const Vec2 lo{std::max(min.x, other.min.x), std::max(min.y, other.min.y)};
        return {lo, {std::max(lo.x, std::min(max.x, other.max.x)),
                     std::max(lo.y, std::min(max.y, other.max.y))}};
    }
    friend bool operator==(Rect, Rect) = default;
};

}  // namespace ww

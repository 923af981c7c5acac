#include "ui/number_spread.h"

#include <algorithm>
#include <array>

namespace ww {

namespace {

// Canvas pixels around the asked-for point, nearest first: up, to the sides, down, and a
// wider ring; the downward spots serve a number held under the ceiling.
constexpr std::array<Vec2, 17> kFan{
    Vec2{0, 0},     Vec2{0, 46},    Vec2{-90, 22},  Vec2{90, 22},   Vec2{-90, -24},
    Vec2{90, -24},  Vec2{0, -48},   Vec2{0, 92},    Vec2{-90, 68},  Vec2{90, 68},
    Vec2{-90, -70}, Vec2{90, -70},  Vec2{0, -94},   Vec2{-180, 0},  Vec2{180, 0},
    Vec2{-180, -46}, Vec2{180, -46}};
// Glyphs of the bold digits and letters are about this share of the font size wide.
constexpr float kGlyphWidth = 0.62f;
constexpr float kLineHeight = 1.05f;

float Area(Rect r) { return std::max(r.max.x - r.min.x, 0.0f) * std::max(r.max.y - r.min.y, 0.0f); }

Vec2 Clamp(Vec2 p, Rect allowed) {
    return {std::clamp(p.x, allowed.min.x, std::max(allowed.min.x, allowed.max.x)),
            std::clamp(p.y, allowed.min.y, std::max(allowed.min.y, allowed.max.y))};
}

}  // namespace

Rect NumberBox(Vec2 centre, int characters, float fontSize) {
    const Vec2 half{std::max(characters, 1) * fontSize * kGlyphWidth / 2, fontSize * kLineHeight / 2};
    return {centre - half, centre + half};
}

Vec2 SpreadNumber(Vec2 wanted, Vec2 size, const std::vector<Rect>& taken, Rect allowed) {
    const Vec2 half = size * 0.5f;
    // The fan opens around the nearest allowed point, so that a number asked for under a bar
    // or at the edge still has spots on every side.
    wanted = Clamp(wanted, allowed);
    Vec2 best = wanted;
    float leastCovered = -1;
    for (const Vec2 step : kFan) {
        const Vec2 centre = Clamp(wanted + step, allowed);
        const Rect box{centre - half, centre + half};
        float covered = 0;
        for (const Rect& other : taken) covered += Area(box.Intersect(other));
        if (covered == 0) return centre;
        if (leastCovered < 0 || covered < leastCovered) {
            leastCovered = covered;
            best = centre;
        }
    }
    return best;
}

}  // namespace ww

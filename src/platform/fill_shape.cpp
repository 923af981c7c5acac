#include "platform/fill_shape.h"

#include <algorithm>
#include <cmath>

namespace ww {
namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.0f;

std::vector<Vec2> Box(float u0, float v0, float u1, float v1) {
    return {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
}

// Where the ray from the centre at `deg` leaves the unit square.
Vec2 EdgePoint(float deg) {
    const float dx = std::cos(deg * kDegToRad), dy = std::sin(deg * kDegToRad);
    const float reach = 0.5f / std::max(std::abs(dx), std::abs(dy));
    return {0.5f + dx * reach, 0.5f + dy * reach};
}

float StartDegrees(FillOrigin origin) {
    switch (origin) {
    case FillOrigin::Right: return 0;
    case FillOrigin::Top: return 90;
    case FillOrigin::Left: return 180;
    case FillOrigin::Bottom: break;
    }
    return -90;
}

// The centre, then the edge from the origin round by amount x 360 degrees, with every
// corner passed on the way so the edge stays straight.
std::vector<Vec2> Dial(FillOrigin origin, bool clockwise, float amount) {
    const float start = StartDegrees(origin);
    const float sweep = 360 * amount * (clockwise ? -1.0f : 1.0f);
    std::vector<Vec2> fan{{0.5f, 0.5f}, EdgePoint(start)};
    // Corners sit at 45 + 90k degrees.
    const float step = clockwise ? -90.0f : 90.0f;
    float corner = clockwise ? 45 + 90 * std::ceil((start - 45) / 90 - 1)
                             : 45 + 90 * std::floor((start - 45) / 90 + 1);
    for (; std::abs(corner - start) < std::abs(sweep); corner += step)
        fan.push_back(EdgePoint(corner));
    fan.push_back(EdgePoint(start + sweep));
    return fan;
}

}  // namespace

std::vector<Vec2> FillPolygon(FillMethod method, FillOrigin origin, bool clockwise, float amount) {
    if (method == FillMethod::None) return Box(0, 0, 1, 1);
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (!(amount > 0)) return {};
    switch (method) {
    case FillMethod::Horizontal:
        return origin == FillOrigin::Right ? Box(1 - amount, 0, 1, 1) : Box(0, 0, amount, 1);
    case FillMethod::Vertical:
        return origin == FillOrigin::Top ? Box(0, 1 - amount, 1, 1) : Box(0, 0, 1, amount);
    case FillMethod::Radial360: return Dial(origin, clockwise, amount);
    case FillMethod::None: break;
    }
    return Box(0, 0, 1, 1);
}

}  // namespace ww

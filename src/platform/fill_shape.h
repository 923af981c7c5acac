// The part of an image a fill shows, as a polygon in the image's unit square (u right,
// v up, both 0..1) that a triangle fan from its first point covers: the whole square, a
// bar cut along one edge, or a dial swept around the centre.
#pragma once

#include <vector>

#include "platform/image.h"
#include "platform/math.h"

namespace ww {

// Empty when nothing shows (a fill of zero).
std::vector<Vec2> FillPolygon(FillMethod method, FillOrigin origin, bool clockwise, float amount);

}  // namespace ww

// Where a floating number goes in a busy fight: the first free spot of a small fan around the
// point it was asked for, so it does not cover the numbers already up, kept inside the area
// numbers may use (below the top bar and the boss bar, inside the screen's sides).
#pragma once

#include <vector>

#include "platform/canvas.h"
#include "platform/math.h"

namespace ww {

// The centre for a number of `size` asked for at `wanted`: the first spot of the fan whose box
// lies clear of every box in `taken`, moved into `allowed` (a range for the centre); when every
// spot is covered, the one covered least.
Vec2 SpreadNumber(Vec2 wanted, Vec2 size, const std::vector<Rect>& taken, Rect allowed);

// The box a number's text covers, from its centre, its text length and its font size.
Rect NumberBox(Vec2 centre, int characters, float fontSize);

}  // namespace ww

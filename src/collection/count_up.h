// A balance counter that counts up to a new amount instead of jumping: the shown number
// rises by twice the difference per second, so every count takes half a second.
#pragma once

#include "platform/coroutine.h"
#include "platform/frame_clock.h"

namespace ww {

class Label;

// Shows whole numbers from `start` up to `target`, one a frame; a target below the start
// is shown at once. The label must outlive the sequence (start it with its panel as owner).
Cor CountUp(const FrameClock& clock, Label& label, int target, int start);

}  // namespace ww

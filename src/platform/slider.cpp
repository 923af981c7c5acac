/*
 * Maps a canvas point to a value across the node's width. Each path that changes the value passes
 * through Fit, so range and rounding hold after every setter and drag.
 */
#include "platform/slider.h"

#include <algorithm>
#include <cmath>

namespace ww {

Slider::Slider(std::string name) : Node(std::move(name)) { raycastTarget = true; }

float Slider::NormalizedValue() const {
    return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0;
}

void Slider::SetRange(float min, float max) {
    min_ = std::isfinite(min) ? min : 0;
    max_ = std::isfinite(max) ? std::max(min_, max) : min_;
    value_ = Fit(value_);
}

void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    value_ = Fit(value_);
}

void Slider::SetValue(float value) { value_ = Fit(value); }

void Slider::DragTo(Vec2 point) {
    const float local = WorldToLocal({point.x, point.y, 0}).x;
    // Local x is 0 at the centre: with width 200, x = -50 gives t = 0.25.
    const float t = size.x > 0 ? local / size.x + 0.5f : 0;
    const float value = Fit(min_ + t * (max_ - min_));
    if (value == value_) return;
    value_ = value;
    if (auto call = onValueChanged) call(value_);  // a copy: the handler may destroy us
}

float Slider::Fit(float value) const {
    // Rounding precedes clamping, so the limits win: in 0.5..3, 0.4 rounds to 0 and becomes 0.5.
    if (wholeNumbers_) value = std::round(value);
    return value > min_ ? std::min(value, max_) : min_;  // not-a-number lands on the minimum
}

}  // namespace ww

/*
 * Adds each frame's share of the gap to a running value, capped at the target.
 */
#include "collection/count_up.h"

#include <algorithm>
#include <string>

#include "platform/label.h"

namespace ww {

Cor CountUp(const FrameClock& clock, Label& label, int target, int start) {
    const double rate = (static_cast<double>(target) - start) * 2;
    // Fractions are kept so that steps below one, such as 20 * 0.016 = 0.32, still add up.
    double shown = start;
    while (shown < target) {
        co_await NextFrame();
        shown = std::min<double>(shown + rate * clock.DeltaTime(), target);
        label.text = std::to_string(static_cast<long long>(shown));
    }
    label.text = std::to_string(target);
}

}  // namespace ww

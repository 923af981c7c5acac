/*
 * Pure arithmetic on the boosts' remaining seconds, kept free of game state.
 */
#include "bonus/boost_rules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace ww {

int BoostTimeAfterAd(int remaining) {
    // A negative time counts as zero, and the wider type keeps the sum from overflowing before the
    // cap: 17500 gives 18000.
    const long long topped = static_cast<long long>(std::max(remaining, 0)) + kBoostAdSeconds;
    return static_cast<int>(std::min<long long>(topped, kBoostCapSeconds));
}

std::string BoostClockText(float seconds) {
    const double time = std::isfinite(seconds) ? std::max(double{seconds}, 0.0) : 0.0;
    // 3725 seconds give 01:02:05, and 90000, which is 25 hours, give 01:00:00.
    const int hours = static_cast<int>(std::fmod(time / 3600, 24));
    const int minutes = static_cast<int>(std::fmod(time / 60, 60));
    const int secs = static_cast<int>(std::fmod(time, 60));
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", hours, minutes, secs);
    return text;
}

int BoostTime(const std::vector<int>& boostTimes, int id) {
    return id >= 0 && id < static_cast<int>(boostTimes.size()) ? boostTimes[id] : 0;
}

}  // namespace ww

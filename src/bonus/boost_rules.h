// The boosts' numbers: what one advertisement buys, the cap, the last remaining time at which
// the advertisement button still takes a video, and the countdown's clock text.
#pragma once

#include <string>
#include <vector>

namespace ww {

inline constexpr int kBoostCount = 3;  // 0 cash, 1 attack speed, 2 auto-merge
inline constexpr int kBoostAdSeconds = 1200;
inline constexpr int kBoostCapSeconds = 18000;
// The button's own margin: a video is offered while remaining + 1800 stays within the cap.
inline constexpr int kBoostAdMargin = 1800;

// Whether the advertisement button takes a video at `remaining` seconds (up to 16200 s).
inline bool BoostAdAllowed(int remaining) {
    return static_cast<long long>(remaining) + kBoostAdMargin < kBoostCapSeconds + 1;
}
// The remaining time after one more advertisement, cut at the cap.
int BoostTimeAfterAd(int remaining);
// "HH:MM:SS" of `seconds`; the hours wrap at a day, as the countdown shows them.
std::string BoostClockText(float seconds);
// The record's remaining time of boost `id`; 0 for a boost the list does not hold.
int BoostTime(const std::vector<int>& boostTimes, int id);

}  // namespace ww

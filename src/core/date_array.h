// Moments as the player record stores them: arrays of {year, month, day, hour, minute,
// second} of the device's local clock. Older or damaged arrays still read as some real moment.
#pragma once

#include <vector>

#include "platform/date_time.h"

namespace ww {

// The moment every unreadable date array stands for.
inline constexpr DateTime kFallbackDate{1995, 9, 21, 0, 0, 0};

// {year, month, day, hour, minute, second}.
std::vector<int> DateTimeToArr(DateTime dateTime);

// Six entries: that moment; three entries {year, month, day}: midnight of that day; any other
// length: kFallbackDate. Entries that name no real moment (month 13, 31 April, 25 o'clock, a
// year outside 1-9999) also give kFallbackDate rather than a guessed neighbour, so a tampered
// date never turns into an unexpected one.
DateTime ArrToDateTime(const std::vector<int>& arr);

}  // namespace ww

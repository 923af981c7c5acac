// The calendar rules of the daily reset and of the game's cool-downs, on moments of the
// device's local clock. The clock is the player's to set, back or forward, across midnight,
// month ends and centuries, so every rule here holds for any pair of moments.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/date_time.h"

namespace ww {

// Whether the two moments fall on different calendar dates (year, month and day): a return on
// the same day number a month later is another day too.
bool IsOtherDay(DateTime last, DateTime now);

// Seconds from `now` to the next local midnight: 1 to 86400.
std::int64_t SecondsToMidnight(DateTime now);

// Seconds left of a cool-down of `lengthSeconds` that ends at `until`, seen at `now`: 0 once it
// is over, and never more than its length however far the clock has been set back.
std::int64_t CoolDownLeft(DateTime until, DateTime now, int lengthSeconds);

// A cool-down that ends further ahead than its length (the clock was set back after it began)
// is brought back to end at now + length, in the moment and in its date array, so that it
// counts down from there; any other cool-down is left alone.
void KeepCoolDownWithin(DateTime& until, std::vector<int>& untilArr, DateTime now,
                        int lengthSeconds);

// The clock was set back from `last`, the game's last moment, to `now`: the cool-down that ends
// at `until` keeps the time it had left at `last`, so one that was over is over at `now`
// rather than waiting again. For a clock that did not go back it is left alone.
void KeepCoolDownAcrossSetBack(DateTime& until, std::vector<int>& untilArr, DateTime last,
                               DateTime now);

// A cool-down's timer, "MM:SS" of its minutes and seconds parts.
std::string CoolDownText(std::int64_t seconds);

}  // namespace ww

// What coming back to the game pays: a gift of cash, stars or diamonds for every whole hour
// away, up to ten hours' worth. Time only counts forward: a clock set back pays nothing.
#pragma once

#include <cstdint>

#include "platform/date_time.h"

namespace ww {

// The gift's kinds, as the currency effects number them.
enum class ReturnKind { Cash = 0, Stars = 1, Diamonds = 2 };

// The hours that count, and what each of them pays.
inline constexpr std::int64_t kReturnHoursCap = 10;
inline constexpr int kReturnCashPerHour = 20;  // times the summon price
inline constexpr int kReturnStarsPerHour = 20;
inline constexpr int kReturnDiamondsPerHour = 1;

// Whole hours from `last` to `now`, days included (26 h away is 26); 0 when `now` is before
// `last`.
std::int64_t WholeHoursAway(DateTime last, DateTime now);

// The gift for `hours` whole hours away: each hour up to ten pays its share, a longer absence
// the ten hours' gift; cash counts in summon prices (`makeCash`). Never negative; an amount
// beyond what an int holds stays at the largest int.
int ReturnAmount(ReturnKind kind, std::int64_t hours, int makeCash);

}  // namespace ww

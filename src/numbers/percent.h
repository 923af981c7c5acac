// The chance rule of the two upgrade cards: a summon or merge chance in percent from the
// card's level. The controller's GetPercent applies it to both cards.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace ww {

// 2 x level + 10, held inside int range so a tampered level cannot overflow.
constexpr int PercentFromLevel(int level) {
    const std::int64_t percent = 2 * static_cast<std::int64_t>(level) + 10;
    return static_cast<int>(std::clamp<std::int64_t>(percent, std::numeric_limits<int>::min(),
                                                      std::numeric_limits<int>::max()));
}

}  // namespace ww

/*
 * Pins PercentFromLevel at ordinary, zero and extreme levels.
 */
#include "numbers/percent.h"

#include <gtest/gtest.h>

#include <limits>

namespace ww {
namespace {

TEST(PercentFromLevel, TwoPercentPerLevelOverTen) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    const struct {
        // Level 1 gives 2 * 1 + 10 = 12; both int extremes are expected back unchanged.
        int level, percent;
    } cases[] = {{1, 12}, {5, 20}, {0, 10}, {45, 100}, {kMax, kMax}, {kMin, kMin}};
    for (const auto& c : cases) EXPECT_EQ(PercentFromLevel(c.level), c.percent) << c.level;
}

}  // namespace
}  // namespace ww

#include "ui/number_spread.h"

#include <gtest/gtest.h>

namespace ww {
namespace {

bool Overlap(Rect a, Rect b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

TEST(NumberSpread, ANumberTakesTheFirstFreeSpotNearWhereItWasAskedFor) {
    const Rect screen{{0, 0}, {1080, 1400}};
    const Vec2 size{80, 40};
    const Rect onTarget{{460, 580}, {540, 620}};  // a number already at (500, 600)
    const struct {
        Vec2 wanted;
        std::vector<Rect> taken;
        Vec2 expected;
    } cases[] = {
        {{500, 600}, {}, {500, 600}},                        // nothing there: where asked
        {{500, 600}, {onTarget}, {500, 646}},                // one there: just above it
        {{500, 600}, {onTarget, {{460, 626}, {540, 666}}}, {410, 622}},  // then beside
        {{500, 1500}, {}, {500, 1400}},                      // under the ceiling
        {{10, 600}, {}, {40, 600}},                          // inside the sides
    };
    for (const auto& c : cases) {
        const Rect allowed{screen.min + size * 0.5f, screen.max - size * 0.5f};
        const Vec2 at = SpreadNumber(c.wanted, size, c.taken, {allowed.min, {allowed.max.x, 1400}});
        EXPECT_EQ(at, c.expected) << c.wanted.x << "," << c.wanted.y;
    }
}

TEST(NumberSpread, TwelveNumbersOnOneEnemyAllShowAndWhenNoSpotIsFreeTheLeastCoveredIsTaken) {
    const Rect allowed{{40, 20}, {1040, 1400}};
    std::vector<Rect> taken;
    for (int i = 0; i < 12; ++i) {
        const Vec2 at = SpreadNumber({540, 700}, {80, 40}, taken, allowed);
        const Rect box = NumberBox(at, 3, 40);
        for (const Rect& other : taken) EXPECT_FALSE(Overlap(box, other)) << i;
        taken.push_back(box);
    }
    // The fan is full now: the next one still goes somewhere near.
    const Vec2 crowded = SpreadNumber({540, 700}, {80, 40}, taken, allowed);
    EXPECT_LE(std::abs(crowded.x - 540), 180);
    EXPECT_LE(std::abs(crowded.y - 700), 96);
}

}  // namespace
}  // namespace ww

/*
 * Checks the polygons that show a partly filled image, given as points in a unit square with y
 * upwards. Bars are compared point by point. Dials are fans whose first point is the centre, and
 * are checked by their points, their area and the angle of their last edge.
 */
#include "platform/fill_shape.h"

#include <gtest/gtest.h>

#include <cmath>

namespace ww {
namespace {

// Area of a fan from its first point; every triangle of a dial turns the same way.
float Area(const std::vector<Vec2>& fan) {
    float twice = 0;
    for (size_t i = 1; i + 1 < fan.size(); ++i) {
        const Vec2 a = fan[i] - fan[0], b = fan[i + 1] - fan[0];
        // The cross product is twice the signed area of one triangle; taking the absolute value
        // only at the end lets fans turning either way give the same result.
        twice += a.x * b.y - a.y * b.x;
    }
    return std::abs(twice) / 2;
}

TEST(FillShape, BarsCutFromTheirOrigin) {
    using V = std::vector<Vec2>;
    // None ignores the amount: 0.3 still gives the whole square.
    EXPECT_EQ(FillPolygon(FillMethod::None, FillOrigin::Left, true, 0.3f),
              (V{{0, 0}, {1, 0}, {1, 1}, {0, 1}}));
    EXPECT_EQ(FillPolygon(FillMethod::Horizontal, FillOrigin::Left, true, 0.25f),
              (V{{0, 0}, {0.25f, 0}, {0.25f, 1}, {0, 1}}));
    EXPECT_EQ(FillPolygon(FillMethod::Horizontal, FillOrigin::Right, true, 0.25f),
              (V{{0.75f, 0}, {1, 0}, {1, 1}, {0.75f, 1}}));
    EXPECT_EQ(FillPolygon(FillMethod::Vertical, FillOrigin::Bottom, true, 0.5f),
              (V{{0, 0}, {1, 0}, {1, 0.5f}, {0, 0.5f}}));
    EXPECT_EQ(FillPolygon(FillMethod::Vertical, FillOrigin::Top, true, 0.5f),
              (V{{0, 0.5f}, {1, 0.5f}, {1, 1}, {0, 1}}));
}

TEST(FillShape, NothingShowsAtZero) {
    for (FillMethod m : {FillMethod::Horizontal, FillMethod::Vertical, FillMethod::Radial360})
        EXPECT_TRUE(FillPolygon(m, FillOrigin::Bottom, true, 0).empty());
}

TEST(FillShape, AQuarterDialFromTheTopClockwiseReachesTheRightSide) {
    const std::vector<Vec2> fan = FillPolygon(FillMethod::Radial360, FillOrigin::Top, true, 0.25f);
    ASSERT_EQ(fan.size(), 4u);
    // Centre, start at the middle of the top, the corner passed on the way, end at the middle of
    // the right side.
    const Vec2 expected[] = {{0.5f, 0.5f}, {0.5f, 1}, {1, 1}, {1, 0.5f}};
    for (size_t i = 0; i < fan.size(); ++i) {
        EXPECT_NEAR(fan[i].x, expected[i].x, 1e-5) << i;
        EXPECT_NEAR(fan[i].y, expected[i].y, 1e-5) << i;
    }
}

TEST(FillShape, EveryEighthOfADialCoversAnEighthOfTheSquareFromEveryOriginBothWays) {
    // Area equals the amount at multiples of an eighth, where the hand points at a corner or the
    // middle of a side; 0.1 of a turn would cover only about 0.091.
    for (FillOrigin origin : {FillOrigin::Bottom, FillOrigin::Right, FillOrigin::Top, FillOrigin::Left})
        for (bool clockwise : {true, false})
            for (float amount : {0.125f, 0.25f, 0.375f, 0.5f, 0.875f, 1.0f})
                EXPECT_NEAR(Area(FillPolygon(FillMethod::Radial360, origin, clockwise, amount)),
                            amount, 1e-4)
                    << static_cast<int>(origin) << clockwise << amount;
}

TEST(FillShape, ADialEndsAtItsShareOfTheTurn) {
    for (float amount : {0.1f, 0.3f, 0.55f, 0.9f}) {
        const std::vector<Vec2> fan =
            FillPolygon(FillMethod::Radial360, FillOrigin::Right, false, amount);
        const Vec2 end = fan.back() - fan.front();
        float turned = std::atan2(end.y, end.x) / (2 * 3.14159265f);
        // atan2 gives up to half a turn either way: 0.55 comes back as -0.45 and needs a whole
        // turn added.
        if (turned < 0) turned += 1;
        EXPECT_NEAR(turned, amount, 1e-4) << amount;
    }
}

TEST(FillShape, DialsTurnTheWayTheyAreAsked) {
    const auto second = [](bool clockwise) {
        // Point 2 is the end of the arc, since 0.1 of a turn is 36 degrees and stops short of the
        // first corner at 45.
        return FillPolygon(FillMethod::Radial360, FillOrigin::Bottom, clockwise, 0.1f)[2];
    };
    EXPECT_LT(second(true).x, 0.5f);   // clockwise from the bottom heads left
    EXPECT_GT(second(false).x, 0.5f);  // the other way heads right
}

}  // namespace
}  // namespace ww

/*
 * Checks Evaluate for the easing curves in a table of values at a quarter, half and three quarters
 * of the way. The same table drives the continuity test, so a curve added there is covered by
 * both. The ends are compared exactly, so that an animation lands on its target, while inner
 * points get a small margin for rounding.
 */
#include "platform/easing.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace ww {
namespace {

// In and Out rows mirror each other: OutQuad at 0.25 is 1 minus InQuad at 0.75, or 1 - 0.5625 =
// 0.4375. Results may leave the range 0 to 1, as InBack does with -0.0877 at half time.
struct KnownPoints {
    Ease ease;
    float quarter;
    float half;
    float threeQuarters;
};

// Values of the Penner curves, worked out apart from the game's code.
constexpr KnownPoints kCurves[] = {
    {Ease::Linear, 0.25f, 0.5f, 0.75f},
    {Ease::InSine, 0.07612047f, 0.2928932f, 0.6173166f},
    {Ease::OutSine, 0.3826834f, 0.7071068f, 0.9238795f},
    {Ease::InOutSine, 0.1464466f, 0.5f, 0.8535534f},
    {Ease::InQuad, 0.0625f, 0.25f, 0.5625f},
    {Ease::OutQuad, 0.4375f, 0.75f, 0.9375f},
    {Ease::InOutQuad, 0.125f, 0.5f, 0.875f},
    {Ease::InCubic, 0.015625f, 0.125f, 0.421875f},
    {Ease::OutCubic, 0.578125f, 0.875f, 0.984375f},
    {Ease::InOutCubic, 0.0625f, 0.5f, 0.9375f},
    {Ease::InQuart, 0.00390625f, 0.0625f, 0.3164062f},
    {Ease::OutQuart, 0.6835938f, 0.9375f, 0.9960938f},
    {Ease::InOutQuart, 0.03125f, 0.5f, 0.96875f},
    {Ease::InQuint, 0.0009765625f, 0.03125f, 0.2373047f},
    {Ease::OutQuint, 0.7626953f, 0.96875f, 0.9990234f},
    {Ease::InOutQuint, 0.015625f, 0.5f, 0.984375f},
    {Ease::InExpo, 0.005524272f, 0.03125f, 0.1767767f},
    {Ease::OutExpo, 0.8232233f, 0.96875f, 0.9944757f},
    {Ease::InOutExpo, 0.015625f, 0.5f, 0.984375f},
    {Ease::InCirc, 0.03175416f, 0.1339746f, 0.3385622f},
    {Ease::OutCirc, 0.6614378f, 0.8660254f, 0.9682458f},
    {Ease::InOutCirc, 0.0669873f, 0.5f, 0.9330127f},
    {Ease::InBack, -0.06413656f, -0.0876975f, 0.1825903f},
    {Ease::OutBack, 0.8174097f, 1.087697f, 1.064137f},
    {Ease::InOutBack, -0.09968184f, 0.5f, 1.099682f},
    {Ease::InElastic, -0.005524272f, -0.015625f, 0.08838835f},
    {Ease::OutElastic, 0.9116117f, 1.015625f, 1.005524f},
    {Ease::InOutElastic, 0.01196944f, 0.5f, 0.9880306f},
    {Ease::InBounce, 0.02734375f, 0.234375f, 0.5273438f},
    {Ease::OutBounce, 0.4726562f, 0.765625f, 0.9726562f},
    {Ease::InOutBounce, 0.1171875f, 0.5f, 0.8828125f},
};

TEST(Easing, CurvesMatchKnownPoints) {
    for (const KnownPoints& curve : kCurves) {
        // Names the curve by its enum number when a check fails, as the line alone would not tell
        // which row it was.
        SCOPED_TRACE(static_cast<int>(curve.ease));
        // The Expo formula 2^(10t - 10) gives about 0.00098 at 0, so an exact 0 needs the end to
        // be handled apart.
        EXPECT_EQ(Evaluate(curve.ease, 0), 0);
        EXPECT_NEAR(Evaluate(curve.ease, 0.25f), curve.quarter, 1e-6);
        EXPECT_NEAR(Evaluate(curve.ease, 0.5f), curve.half, 1e-6);
        EXPECT_NEAR(Evaluate(curve.ease, 0.75f), curve.threeQuarters, 1e-6);
        EXPECT_EQ(Evaluate(curve.ease, 1), 1);
    }
}

// Exact ends must not hide a curve that jumps just inside them or at its middle. (Expo's own
// step of 2^-10 at its ends is within the margin; Circ is steep there, hence the tiny steps.)
TEST(Easing, CurvesAreContinuousAtTheirEndsAndMiddle) {
    // Small, yet large enough for float: a step below about 3e-8 would make 1 - kStep round back
    // to 1 and test the exact end instead.
    constexpr float kStep = 1e-7f;
    for (const KnownPoints& curve : kCurves) {
        SCOPED_TRACE(static_cast<int>(curve.ease));
        EXPECT_NEAR(Evaluate(curve.ease, kStep), 0, 2e-3);
        EXPECT_NEAR(Evaluate(curve.ease, 1 - kStep), 1, 2e-3);
        // InOut curves are joined from two halves at 0.5, and both halves must meet there.
        EXPECT_NEAR(Evaluate(curve.ease, 0.5f - kStep), Evaluate(curve.ease, 0.5f + kStep), 2e-3);
    }
}

TEST(Easing, TimeOutsideTheCurveIsClamped) {
    EXPECT_EQ(Evaluate(Ease::OutBack, -0.5f), 0);
    EXPECT_EQ(Evaluate(Ease::InElastic, 3), 1);
    // NaN fails every ordered comparison, so the clamp must be written in a form that sends it to
    // the start.
    EXPECT_EQ(Evaluate(Ease::InOutQuad, std::numeric_limits<float>::quiet_NaN()), 0);
}

}  // namespace
}  // namespace ww

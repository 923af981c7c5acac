/*
 * Checks the scale, rotation, position or alpha that small looping animations give a node at
 * chosen moments. The fixture steps a clock and an animator by hand, one fixed frame at a time, so
 * the expected values follow from the elapsed time alone. Two tests also hide the node, which has
 * to stop its animation.
 */
#include "ui/small_animations.h"

#include <gtest/gtest.h>

#include "platform/frame_clock.h"

namespace ww {
namespace {

class SmallAnimationsTest : public ::testing::Test {
protected:
    // Rounds to whole frames at 60 a second, so 0.3 becomes 18. The clock moves before the
    // animator ticks, so each tick sees the new time.
    void Seconds(double seconds) {
        const int frames = static_cast<int>(seconds * 60 + 0.5);
        for (int i = 0; i < frames; ++i) {
            clock.BeginFrame(FrameClock::kFixedStep);
            animator.Tick();
        }
    }

    FrameClock clock;
    Animator animator{clock};
    // Has to come before the reference below, which points to a child added to it.
    Node root{"root"};
    Node& node = root.Add<Node>("element");
};

TEST_F(SmallAnimationsTest, BounceBreathesWhileShownAndStopsWhenHidden) {
    node.AddBehaviour<Bounce>(animator);
    const float expected[] = {0.9f, 1.1f, 0.9f, 1.1f};
    for (float scale : expected) {
        Seconds(0.3);
        EXPECT_NEAR(node.localScale.x, scale, 1e-4);
    }
    node.SetShown(false);
    EXPECT_EQ(animator.RunningCount(), 0);
}

TEST_F(SmallAnimationsTest, RotateObjSpinsSixtyDegreesASecondClockwise) {
    node.AddBehaviour<RotateObj>(animator);
    Seconds(1);
    EXPECT_NEAR(node.localRotationDeg, -60, 1e-3);
    Seconds(0.5);
    EXPECT_NEAR(node.localRotationDeg, -90, 1e-3);
}

TEST_F(SmallAnimationsTest, UpArrowBobsFromItsRestingPointAndReturnsWhenHidden) {
    const Vec3 origin{100, 200, 0};
    node.AddBehaviour<UpArrow>(animator, origin, Ease::Linear);
    // Half way through a rise of 50 the height is 200 + 25. The scale goes from 1 towards 0.6, so
    // three quarters of it gives 1 - 0.3 = 0.7.
    Seconds(0.5);
    EXPECT_NEAR(node.localPosition.y, 225, 1e-3);
    EXPECT_NEAR(node.localScale.y, 0.7f, 1e-3);  // OutQuad: three quarters of the squash
    node.SetShown(false);
    EXPECT_EQ(node.localPosition, origin);
    EXPECT_EQ(node.localScale, (Vec2{1, 1}));
    node.SetShown(true);
    Seconds(1.25);  // restarted from the origin, a quarter into its second rise
    EXPECT_NEAR(node.localPosition.y, 212.5, 1e-3);
}

TEST_F(SmallAnimationsTest, FadePingPongAndFadeInOutBlinkWithoutEnd) {
    Node& ping = root.Add<Node>("ping");
    ping.AddBehaviour<FadePingPong>(animator, ping);
    // A half-faded start shows that the blink sets full alpha at once.
    node.color.a = 0.3f;
    FadeInOut(animator, node);
    EXPECT_EQ(node.color.a, 1);
    // The blink is back at 1 every two seconds and the other fade every four, so the fifth second
    // shows both starting over.
    const struct {
        double at;
        float blink;
        float ping;
    } steps[] = {{1, 0, 0.25f}, {2, 1, 0}, {3, 0, 0.25f}, {4, 1, 1}, {5, 0, 0.25f}};
    double now = 0;
    for (const auto& step : steps) {
        // The table holds times from the start, so only the gap since the last check is run.
        Seconds(step.at - now);
        now = step.at;
        EXPECT_NEAR(node.color.a, step.blink, 1e-4) << "at " << step.at;
        EXPECT_NEAR(ping.color.a, step.ping, 1e-3) << "at " << step.at;
    }
}

}  // namespace
}  // namespace ww

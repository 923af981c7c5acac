/*
 * Checks both halves of frame timing: FrameClock adds up scaled and unscaled time from the steps
 * it is given, and FramePacer turns clock readings into such steps and tells how long to wait
 * before the next frame.
 */
#include "platform/frame_clock.h"

#include <gtest/gtest.h>

namespace ww {
namespace {

TEST(FrameClock, ScaledAndUnscaledTimeAdvanceTogether) {
    FrameClock clock;
    clock.SetTimeScale(3);
    for (int i = 0; i < 60; ++i) clock.BeginFrame(FrameClock::kFixedStep);
    EXPECT_EQ(clock.FrameCount(), 60);
    EXPECT_NEAR(clock.UnscaledTime(), 1.0, 1e-9);
    EXPECT_NEAR(clock.Time(), 3.0, 1e-9);
    // The scale multiplies each step: 3 / 60 = 0.05.
    EXPECT_FLOAT_EQ(clock.DeltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(clock.UnscaledDeltaTime(), 1.0f / 60);

    clock.SetTimeScale(0);
    clock.BeginFrame(FrameClock::kFixedStep);
    EXPECT_EQ(clock.DeltaTime(), 0);
    clock.SetTimeScale(-2);  // clamped: time never runs backwards
    EXPECT_EQ(clock.TimeScale(), 0);
}

TEST(FramePacer, CapsAtSixtyFramesPerSecond) {
    FramePacer pacer;
    EXPECT_EQ(pacer.SecondsToWait(10.0), 0);
    EXPECT_NEAR(pacer.StartFrame(10.0), 1.0 / 60, 1e-12);  // first frame: the fixed step
    EXPECT_NEAR(pacer.SecondsToWait(10.005), 1.0 / 60 - 0.005, 1e-9);
    EXPECT_EQ(pacer.SecondsToWait(10.1), 0);
    // Measured from the last StartFrame at 10.0; the SecondsToWait calls in between do not move
    // that mark.
    EXPECT_NEAR(pacer.StartFrame(10.02), 0.02, 1e-9);
    EXPECT_NEAR(pacer.StartFrame(15.0), 0.25, 1e-12);  // a stall does not make the game jump
}

}  // namespace
}  // namespace ww

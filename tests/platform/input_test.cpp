/*
 * Tests how queued touches, typing, back presses and wheel turns are dealt out to frames. Events
 * may arrive in a burst; BeginFrame takes what one frame can show and leaves the rest for later,
 * so even a quick tap gets both its frames. The getters describe the frame begun last, and events
 * must appear in the order they arrived.
 */
#include "platform/input.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace ww {
namespace {

// The first touch's phase in each of `frames` frames (none when there is no touch).
std::vector<std::optional<TouchPhase>> Phases(Input& input, int frames) {
    std::vector<std::optional<TouchPhase>> phases;
    for (int i = 0; i < frames; ++i) {
        // Each entry uses up a real frame, so a call to Phases consumes queued events and cannot
        // serve to look ahead.
        input.BeginFrame();
        const auto touch = input.FirstTouch();
        EXPECT_EQ(input.TouchCount(), touch ? 1 : 0);
        phases.push_back(touch ? std::optional(touch->phase) : std::nullopt);
    }
    return phases;
}

using P = TouchPhase;
constexpr std::nullopt_t kNone = std::nullopt;

TEST(Input, EveryTouchGetsABeganAndAnEndedFrame) {
    Input input;
    input.TouchDown({10, 20});
    input.TouchUp({30, 40});
    input.TouchDown({50, 60});
    input.TouchUp({50, 60});
    input.BeginFrame();
    // Both taps are queued before the first frame and need four frames in all. The release
    // position must not leak into the Began frame.
    EXPECT_EQ(input.FirstTouch()->position, (Vec2{10, 20}));
    input.BeginFrame();
    EXPECT_EQ(input.FirstTouch()->phase, TouchPhase::Ended);
    EXPECT_EQ(input.FirstTouch()->position, (Vec2{30, 40}));
    EXPECT_EQ(Phases(input, 3), (std::vector<std::optional<P>>{P::Began, P::Ended, kNone}));
}

TEST(Input, MovesCoalesceIntoTheLatestPosition) {
    Input input;
    input.TouchDown({0, 0});
    input.BeginFrame();
    input.TouchMove({5, 5});
    input.TouchMove({9, 1});
    input.BeginFrame();
    EXPECT_EQ(input.FirstTouch()->phase, TouchPhase::Moved);
    EXPECT_EQ(input.FirstTouch()->position, (Vec2{9, 1}));

    input.TouchMove({9, 1});  // no change: still
    EXPECT_EQ(Phases(input, 2), (std::vector<std::optional<P>>{P::Stationary, P::Stationary}));

    // A second down while one is held is only a move; a stray up only moves the pointer.
    input.TouchDown({4, 4});
    input.TouchUp({7, 7});
    input.TouchUp({8, 8});
    input.TouchMove({2, 3});
    // The move to (4, 4) and the release at (7, 7) share one frame, reported as Ended. No touch is
    // held after that, so the later events change nothing but the pointer.
    EXPECT_EQ(Phases(input, 3), (std::vector<std::optional<P>>{P::Ended, kNone, kNone}));
    EXPECT_EQ(input.PointerPosition(), (Vec2{2, 3}));
}

TEST(Input, NothingAfterATapOrBackPressIsSeenBeforeIt) {
    Input input;
    input.TypeText("x");
    input.TouchDown({1, 1});
    input.TypeText("ab");
    input.KeyBackspace();
    input.TouchUp({1, 1});
    input.KeyEnter();
    input.Back();
    input.Back();
    input.Wheel(1);
    input.Wheel(0.5f);

    struct Frame {
        std::optional<P> phase;
        const char* typed;
        bool back;
        float wheel;
    };
    // Frame one stops at the down, so the text typed after it waits for frame two, which stops at
    // the up. Enter then joins the first back press. The second back needs a frame of its own, and
    // the wheel turns behind it add up to 1 + 0.5 = 1.5.
    const Frame frames[] = {
        {P::Began, "x", false, 0},
        {P::Ended, "ab\b", false, 0},
        {kNone, "\n", true, 0},
        {kNone, "", true, 0},
        {kNone, "", false, 1.5f},
        {kNone, "", false, 0},
    };
    for (const Frame& f : frames) {
        input.BeginFrame();
        const auto touch = input.FirstTouch();
        EXPECT_EQ(touch ? std::optional(touch->phase) : std::nullopt, f.phase);
        EXPECT_EQ(input.TypedText(), f.typed);
        EXPECT_EQ(input.BackKeyDown(), f.back);
        EXPECT_EQ(input.WheelDelta(), f.wheel);
    }
}

}  // namespace
}  // namespace ww

/*
 * Plays sequences frame by frame and compares node values and log entries with figures worked out
 * by hand. Sixty frames make a second, so 0.1 s is six frames, and a log entry such as "call@9"
 * carries the frame its call ran in. Frames(n) moves the stage on by n normal frames; tests that
 * need one long frame call BeginFrame and then Tick themselves.
 */
#include "platform/anim_sequence.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/animator.h"
#include "support/anim_stage.h"

namespace ww {
namespace {

using AnimSequenceTest = AnimStageTest;
using Strings = std::vector<std::string>;

TEST_F(AnimSequenceTest, PlacesTweensAndCallsOnOneTimeline) {
    animator.Sequence(cat)
        .Append(animator.MoveX(cat, 6, 0.1f).SetEase(Ease::Linear))        // 0    - 0.1
        .Join(animator.ScaleY(cat, 2, 0.1f).SetEase(Ease::Linear))         // 0    - 0.1
        .AppendInterval(0.05f)                                             // 0.1  - 0.15
        .AppendCallback(Note("call"))                                      // 0.15
        .Append(animator.Fade(cat, 0, 0.1f).SetEase(Ease::Linear))         // 0.15 - 0.25
        .Insert(0.05f, animator.MoveY(dog, 6, 0.1f).SetEase(Ease::Linear)) // 0.05 - 0.15
        .OnComplete(Note("done"));
    // The four tweens handed to the sequence do not count on their own; the whole timeline is one
    // animation.
    EXPECT_EQ(animator.RunningCount(), 1);
    Frames(3);
    EXPECT_NEAR(cat.localPosition.x, 3, 1e-4);
    EXPECT_NEAR(cat.localScale.y, 1.5f, 1e-5);
    EXPECT_NEAR(dog.localPosition.y, 0, 1e-4);
    Frames(3);
    EXPECT_EQ(cat.localPosition.x, 6);
    EXPECT_EQ(cat.localScale.y, 2);
    EXPECT_NEAR(dog.localPosition.y, 3, 1e-4);
    Frames(3);
    EXPECT_EQ(dog.localPosition.y, 6);
    // Frame 9 is 0.15 s: the callback is due and the fade is only starting, so alpha is still 1.
    EXPECT_NEAR(cat.color.a, 1, 1e-5);
    EXPECT_EQ(log, Strings{"call@9"});
    Frames(3);
    EXPECT_NEAR(cat.color.a, 0.5f, 1e-5);
    Frames(3);
    EXPECT_EQ(cat.color.a, 0);
    EXPECT_EQ(log, (Strings{"call@9", "done@15"}));
    EXPECT_EQ(animator.RunningCount(), 0);
}

// Frame 12 is halfway from 0.9 to 1.1, which is 1.0; a second tween that had read its start when
// it was made, at scale 1, would show 1.05.
TEST_F(AnimSequenceTest, TweenReadsItsStartWhenReached) {
    cat.localScale = {1, 1};
    animator.Sequence(cat)
        .Append(animator.Scale(cat, 0.9f, 0.1f).SetEase(Ease::Linear))
        .Append(animator.Scale(cat, 1.1f, 0.1f).SetEase(Ease::Linear).SetDelay(0.05f));
    Frames(9);  // the second tween waits out its delay
    EXPECT_NEAR(cat.localScale.x, 0.9f, 1e-6);
    Frames(3);
    EXPECT_NEAR(cat.localScale.x, 1.0f, 1e-5);
}

struct SequenceLoopCase {
    LoopType type;
    // Each loop is six frames of x, then six of y. On frame 12 Restart already shows the new
    // loop's start, {0, 0}, while Yoyo turns back from {6, 6} and Incremental builds on it.
    Vec2 atFrames[6];  // frames 6, 12, 15, 18, 21 and 24
    int moves;         // completions of the first move: only ever going forwards
};

TEST_F(AnimSequenceTest, LoopsRestartYoyoOrAddUp) {
    constexpr int kFrames[] = {6, 12, 15, 18, 21, 24};
    const SequenceLoopCase cases[] = {
        {LoopType::Restart, {{6, 0}, {0, 0}, {3, 0}, {6, 0}, {6, 3}, {6, 6}}, 2},
        {LoopType::Yoyo, {{6, 0}, {6, 6}, {6, 3}, {6, 0}, {3, 0}, {0, 0}}, 1},
        {LoopType::Incremental, {{6, 0}, {6, 6}, {9, 6}, {12, 6}, {12, 9}, {12, 12}}, 2},
    };
    for (const SequenceLoopCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        AnimStage stage;
        Animator& animator = stage.animator;
        int steps = 0, completedIn = 0, moves = 0;
        animator.Sequence(stage.cat)
            .Append(animator.MoveX(stage.cat, 6, 0.1f)
                        .SetRelative()
                        .SetEase(Ease::Linear)
                        .OnComplete([&] { ++moves; }))
            .Append(animator.MoveY(stage.cat, 6, 0.1f).SetRelative().SetEase(Ease::Linear))
            .SetLoops(2, c.type)
            .OnStepComplete([&] { ++steps; })
            .OnComplete([&] { completedIn = stage.Frame(); });
        for (int i = 0; i < 6; ++i) {
            stage.Frames(kFrames[i] - stage.Frame());
            const Vec3 at = stage.cat.localPosition;
            EXPECT_NEAR(at.x, c.atFrames[i].x, 1e-4) << "frame " << kFrames[i];
            EXPECT_NEAR(at.y, c.atFrames[i].y, 1e-4) << "frame " << kFrames[i];
        }
        EXPECT_EQ(steps, 2);
        EXPECT_EQ(completedIn, 24);
        EXPECT_EQ(moves, c.moves);
    }
}

TEST_F(AnimSequenceTest, CallbacksRunOncePerLoopEvenWhenAFrameSkipsPast) {
    animator.Sequence(cat)
        .AppendCallback(Note("start"))
        .Append(animator.MoveX(cat, 1, 0.02f).OnComplete(Note("moved")))
        .AppendCallback(Note("end"))
        .SetLoops(2);
    clock.BeginFrame(0.5);  // one long frame runs both loops
    animator.Tick();
    // At the shared moment 0.02 s the tween's completion comes before the callback appended after
    // it, in both loops.
    EXPECT_EQ(log, (Strings{"start@1", "moved@1", "end@1", "start@1", "moved@1", "end@1"}));
    EXPECT_EQ(cat.localPosition.x, 1);
}

// At half time InQuad gives 0.5 * 0.5 = 0.25, so the sequence stands at 0.125 s of its 0.5 s: half
// of the first move, none of the second.
TEST_F(AnimSequenceTest, EaseBendsItsTimeline) {
    animator.Sequence(cat)
        .Append(animator.MoveX(cat, 1, 0.25f).SetEase(Ease::Linear))
        .Append(animator.MoveY(cat, 1, 0.25f).SetEase(Ease::Linear))
        .SetEase(Ease::InQuad);
    Frames(15);  // a quarter of the way at half time
    EXPECT_NEAR(cat.localPosition.x, 0.5f, 1e-4);
    EXPECT_EQ(cat.localPosition.y, 0);
}

TEST_F(AnimSequenceTest, RewindsInstantStepsOnEachRestart) {
    animator.Sequence(cat)
        .AppendInterval(0.05f)
        .Append(animator.MoveX(cat, 5, 0))
        .AppendInterval(0.05f)
        .SetLoops(2);
    Frames(3);
    // The move has no duration and lands at once at 0.05 s; the restart at frame 6 has to undo it,
    // or x would still read 5 there.
    EXPECT_EQ(cat.localPosition.x, 5);
    Frames(3);
    EXPECT_EQ(cat.localPosition.x, 0);
    Frames(3);
    EXPECT_EQ(cat.localPosition.x, 5);
}

TEST_F(AnimSequenceTest, PlaysInTimelineOrderWhateverTheOrderAdded) {
    // The later tween starts from where the earlier one ended.
    animator.Sequence(cat)
        .Insert(0.1f, animator.MoveX(cat, 3, 0.1f).SetEase(Ease::Linear))
        .Insert(0, animator.MoveX(cat, 6, 0.1f).SetEase(Ease::Linear));
    Frames(9);
    // Halfway from 6 to 3; a start of 0 would give 1.5.
    EXPECT_NEAR(cat.localPosition.x, 4.5f, 1e-4);

    // Even within one long frame, calls run in the order of their moments.
    animator.Sequence(dog)
        .Insert(0.1f, animator.MoveX(dog, 3, 0.1f))
        .Insert(0, animator.MoveX(dog, 6, 0.1f).OnComplete(Note("first")))
        .Insert(0.05f, animator.Delay(dog, 0, Note("middle")));
    clock.BeginFrame(1);
    animator.Tick();
    EXPECT_EQ(dog.localPosition.x, 3);
    // Nine frames have already run, so this is frame 10. "middle" is due at 0.05 s and "first" at
    // 0.1 s, though "first" was added earlier.
    EXPECT_EQ(log, (Strings{"middle@10", "first@10"}));
}

}  // namespace
}  // namespace ww

/*
 * Drives single tweens, delayed calls and sequences through timing, loops, killing, node death and
 * callbacks that alter the animations. An animation is made on a node, configured by chained
 * setters and moved on by ticks, sixty frames to the second, so 0.1 s takes six frames. Results
 * are read from the nodes, from queries by id and from a log whose entries carry the frame, as in
 * "other@6". The timing, loop and early-completion tables build a new AnimStage per case, so their
 * frame counts start at zero.
 */
#include "platform/animator.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/anim_stage.h"

namespace ww {
namespace {

using AnimatorTest = AnimStageTest;
using Strings = std::vector<std::string>;

// Timing.

struct TimingCase {
    const char* name;
    float timeScale;
    // Real time ignores timeScale, so such a tween moves on even at scale 0.
    bool realTime;
    float delay;
    float seconds;
    int midFrame;  // halfway through the change; 0 for none
    int endFrame;
};

// The "delayed" case waits 12 frames and changes over 18, so its middle is 12 + 9 = 21 and its end
// 30. At speed 3 a change of 0.3 s shrinks from 18 frames to 6 in game time but stays at 18 in
// real time.
constexpr TimingCase kTimings[] = {
    {"plain", 1, false, 0, 0.5f, 15, 30},
    {"delayed", 1, false, 0.2f, 0.3f, 21, 30},
    {"game time at speed 3", 3, false, 0, 0.3f, 3, 6},
    {"real time at speed 3", 3, true, 0, 0.3f, 9, 18},
    {"real time while paused", 0, true, 0.05f, 0.1f, 6, 9},
    {"no duration", 1, false, 0, 0, 0, 1},
};

TEST_F(AnimatorTest, EndsInTheFirstTickAtDelayPlusDuration) {
    for (const TimingCase& c : kTimings) {
        SCOPED_TRACE(c.name);
        AnimStage stage;
        stage.clock.SetTimeScale(c.timeScale);
        int completedIn = 0;
        stage.animator.MoveX(stage.cat, 6, c.seconds)
            .SetEase(Ease::Linear)
            .SetDelay(c.delay)
            .SetRealTime(c.realTime)
            .OnComplete([&] { completedIn = stage.Frame(); });
        // Stops one frame short of the end, so a tween that arrives early fails here. With an
        // endFrame of 1 the body does not run, and the single tick below makes the whole change.
        for (int frame = 1; frame < c.endFrame; ++frame) {
            stage.Frames(1);
            if (frame == c.midFrame) {
                EXPECT_NEAR(stage.cat.localPosition.x, 3, 1e-4);
            }
            EXPECT_LT(stage.cat.localPosition.x, 6);
        }
        EXPECT_EQ(completedIn, 0);
        stage.Frames(1);
        EXPECT_EQ(completedIn, c.endFrame);
        EXPECT_EQ(stage.cat.localPosition.x, 6);
        EXPECT_EQ(stage.animator.RunningCount(), 0);
    }
}

// Frame 11 has already begun when the tween is made, and its step does not count: x still shows 2
// after the tick, where a counted step would give 3. The end is then 11 + 6 = 17.
TEST_F(AnimatorTest, MadeDuringAFrameShowsItsStartInThatFramesTick) {
    Frames(10);
    clock.BeginFrame(FrameClock::kFixedStep);
    cat.localPosition.x = 2;
    animator.MoveX(cat, 8, 0.1f).SetEase(Ease::Linear).OnComplete(Note("done"));
    animator.Tick();
    EXPECT_EQ(cat.localPosition.x, 2);
    Frames(3);
    EXPECT_NEAR(cat.localPosition.x, 5, 1e-4);
    Frames(3);
    EXPECT_EQ(log, Strings{"done@17"});
    EXPECT_EQ(cat.localPosition.x, 8);
}

// The 0.05 s delay ends on frame 3, where the start is read as 4. Frame 6 is halfway, 4 + (10 - 4)
// / 2 = 7; a start read at creation would give 5.
TEST_F(AnimatorTest, ReadsTheStartValueWhenTheDelayEnds) {
    animator.MoveX(cat, 10, 0.1f).SetEase(Ease::Linear).SetDelay(0.05f);
    Frames(1);
    cat.localPosition.x = 4;  // moved by something else while the tween waits
    Frames(1);
    EXPECT_EQ(cat.localPosition.x, 4);
    Frames(1);
    EXPECT_EQ(cat.localPosition.x, 4);
    Frames(3);
    EXPECT_NEAR(cat.localPosition.x, 7, 1e-4);
    Frames(3);
    EXPECT_EQ(cat.localPosition.x, 10);
}

TEST_F(AnimatorTest, DefaultEaseIsOutQuad) {
    animator.MoveX(cat, 1, 0.5f);
    Frames(15);
    EXPECT_NEAR(cat.localPosition.x, 0.75f, 1e-5);
}

// What each kind of tween drives.

struct PropertyCase {
    const char* name;
    std::function<Tween&(Animator&, Node&)> make;
    // The expected state covers all four properties, so a tween that touches a value it does not
    // own fails as well.
    Vec3 position;
    Vec2 scale;
    float rotationDeg;
    Color color;
};

TEST_F(AnimatorTest, EachTweenDrivesOnlyItsOwnValues) {
    const Vec3 p{1, 2, 3};
    const Vec2 s{2, 4};
    const Color c{0.5f, 0.5f, 0.5f, 0.5f};
    const PropertyCase cases[] = {
        {"Move", [](Animator& a, Node& n) -> Tween& { return a.Move(n, {7, 8, 9}, 0.1f); },
         {7, 8, 9}, s, 30, c},
        {"Move relative",
         [](Animator& a, Node& n) -> Tween& {
             return a.Move(n, {1, -1, 0.5f}, 0.1f).SetRelative();
         },
         {2, 1, 3.5f}, s, 30, c},
        {"MoveX", [](Animator& a, Node& n) -> Tween& { return a.MoveX(n, 7, 0.1f); }, {7, 2, 3},
         s, 30, c},
        {"MoveY", [](Animator& a, Node& n) -> Tween& { return a.MoveY(n, 7, 0.1f); }, {1, 7, 3},
         s, 30, c},
        {"Scale", [](Animator& a, Node& n) -> Tween& { return a.Scale(n, Vec2{5, 6}, 0.1f); }, p,
         {5, 6}, 30, c},
        {"Scale uniform", [](Animator& a, Node& n) -> Tween& { return a.Scale(n, 0.9f, 0.1f); },
         p, {0.9f, 0.9f}, 30, c},
        {"ScaleY", [](Animator& a, Node& n) -> Tween& { return a.ScaleY(n, 6, 0.1f); }, p,
         {2, 6}, 30, c},
        {"Rotate", [](Animator& a, Node& n) -> Tween& { return a.Rotate(n, -400, 0.1f); }, p, s,
         -400, c},
        {"Rotate relative",
         [](Animator& a, Node& n) -> Tween& { return a.Rotate(n, -3, 0.1f).SetRelative(); }, p, s,
         27, c},
        {"Fade", [](Animator& a, Node& n) -> Tween& { return a.Fade(n, 0, 0.1f); }, p, s, 30,
         {0.5f, 0.5f, 0.5f, 0}},
        {"ColorTo",
         [](Animator& a, Node& n) -> Tween& { return a.ColorTo(n, Color::Rgb(0xff6b3d), 0.1f); },
         p, s, 30, Color::Rgb(0xff6b3d)},
    };
    for (const PropertyCase& k : cases) {
        SCOPED_TRACE(k.name);
        Node node;
        node.localPosition = p;
        node.localScale = s;
        node.localRotationDeg = 30;
        node.color = c;
        // InOutBack swings past both ends on its way, so the exact comparisons below also show
        // that the last frame lands on the target itself. Angles are not wrapped: -400 stays -400.
        k.make(animator, node).SetEase(Ease::InOutBack);
        Frames(6);
        EXPECT_EQ(node.localPosition, k.position);
        EXPECT_EQ(node.localScale, k.scale);
        EXPECT_EQ(node.localRotationDeg, k.rotationDeg);
        EXPECT_EQ(node.color, k.color);
    }
}

TEST_F(AnimatorTest, FloatTweenFillsAnyValueThroughItsSetter) {
    float gauge = 0.1f;
    int reads = 0;
    animator
        .Float(
            cat,
            [&] {
                // The start value is fetched once, when the delay ends, and not again while the
                // tween writes.
                ++reads;
                return gauge;
            },
            [&](float v) { gauge = v; }, 0.66f, 0.3f)
        .SetEase(Ease::Linear)
        .SetDelay(0.1f);
    Frames(5);
    gauge = 0.2f;  // still waiting: the start is read when the delay ends
    // Frame 15 is 9 frames past the 6-frame delay, half of the 18-frame change: 0.2 + 0.46 * 0.5 =
    // 0.43.
    Frames(10);
    EXPECT_EQ(reads, 1);
    EXPECT_NEAR(gauge, 0.2f + (0.66f - 0.2f) * 0.5f, 1e-5);
    Frames(9);
    EXPECT_EQ(gauge, 0.66f);
}

TEST_F(AnimatorTest, DelayedCallsFollowTheirClock) {
    // At scale 0 game time stands still, so after 40 frames only the real-time call has run. At
    // scale 2 the game call's 0.5 s pass in 15 frames, 40 + 15 = 55.
    clock.SetTimeScale(0);
    animator.Delay(cat, 0.5f, Note("game"));
    animator.Delay(cat, 0.5f, Note("real")).SetRealTime();
    Frames(40);
    EXPECT_EQ(log, Strings{"real@30"});
    clock.SetTimeScale(2);
    Frames(15);
    EXPECT_EQ(log, (Strings{"real@30", "game@55"}));
}

// Loops.

struct LoopCase {
    LoopType type;
    int loops;
    float xAtFrames[5];  // frames 3, 6, 9, 12 and 18
    int completeFrame;
};

// Each loop takes six frames. Between loops Restart shows the next loop's start, hence 0 at frames
// 6 and 12, but the last loop stays at its end, 6. Yoyo with 2 loops finishes at frame 12 and
// holds 0 through frame 18.
TEST_F(AnimatorTest, LoopsRestartYoyoOrAddUp) {
    constexpr int kFrames[] = {3, 6, 9, 12, 18};
    const LoopCase cases[] = {
        {LoopType::Restart, 3, {3, 0, 3, 0, 6}, 18},
        {LoopType::Yoyo, 2, {3, 6, 3, 0, 0}, 12},
        {LoopType::Yoyo, 3, {3, 6, 3, 0, 6}, 18},
        {LoopType::Incremental, 3, {3, 6, 9, 12, 18}, 18},
    };
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type) * 10 + c.loops);
        AnimStage stage;
        int steps = 0, completedIn = 0;
        stage.animator.MoveX(stage.cat, 6, 0.1f)
            .SetEase(Ease::Linear)
            .SetLoops(c.loops, c.type)
            .OnStepComplete([&] { ++steps; })
            .OnComplete([&] { completedIn = stage.Frame(); });
        for (int i = 0; i < 5; ++i) {
            stage.Frames(kFrames[i] - stage.Frame());
            EXPECT_NEAR(stage.cat.localPosition.x, c.xAtFrames[i], 1e-4) << "frame " << kFrames[i];
        }
        EXPECT_EQ(steps, c.loops);
        EXPECT_EQ(completedIn, c.completeFrame);
    }
}

TEST_F(AnimatorTest, EndlessIncrementalRotationKeepsTurning) {
    cat.localRotationDeg = 90;
    const AnimId spin = animator.Rotate(cat, -3, 0.1f)
                            .SetRelative()
                            .SetEase(Ease::Linear)
                            .SetLoops(-1, LoopType::Incremental)
                            .OnComplete(Note("never"))
                            .Id();
    // 600 frames are 100 loops of -3 degrees, 90 - 300; three more frames add half a loop, -1.5.
    Frames(600);
    EXPECT_NEAR(cat.localRotationDeg, 90 - 300, 1e-3);
    Frames(3);
    EXPECT_NEAR(cat.localRotationDeg, 90 - 301.5, 1e-3);
    EXPECT_TRUE(animator.IsPlaying(spin));
    EXPECT_TRUE(log.empty());
}

// Stopping.

TEST_F(AnimatorTest, KillAllStopsEveryAnimationOfTheNodeAndNothingElse) {
    animator.MoveX(cat, 6, 0.1f).SetEase(Ease::Linear).OnComplete(Note("move"));
    animator.Scale(cat, 2, 0.1f).SetDelay(0.5f);
    animator.Delay(cat, 0.05f, Note("delay"));
    // Belongs to the dog but contains a tween of the cat, so KillAll(cat) has to reach into it and
    // leave the rest playing.
    animator.Sequence(dog)
        .Append(animator.Fade(cat, 0, 0.1f))
        .Join(animator.MoveY(dog, 6, 0.1f))
        .OnComplete(Note("dog sequence"));
    const AnimId dogMove = animator.MoveX(dog, 6, 0.1f).Id();
    Frames(2);
    const float x = cat.localPosition.x, alpha = cat.color.a;
    animator.KillAll(cat);
    EXPECT_EQ(animator.RunningCount(), 2);
    Frames(6);
    EXPECT_EQ(cat.localPosition.x, x);
    EXPECT_EQ(cat.color.a, alpha);
    EXPECT_EQ(cat.localScale, (Vec2{1, 1}));
    EXPECT_EQ(dog.localPosition, (Vec3{6, 6, 0}));
    EXPECT_EQ(log, Strings{"dog sequence@6"});
    EXPECT_FALSE(animator.IsPlaying(dogMove));
    EXPECT_EQ(animator.RunningCount(), 0);
}

TEST_F(AnimatorTest, KillAllWithCompleteJumpsToTheEndAndRunsEachCallbackOnce) {
    animator.MoveX(cat, 6, 0.1f).SetLoops(3, LoopType::Yoyo).OnComplete(Note("move"));
    animator.Scale(cat, 2, 0.1f).SetDelay(0.5f).SetRelative().OnComplete(Note("scale"));
    animator.Rotate(cat, 5, 0.1f).SetRelative().SetLoops(-1, LoopType::Incremental);
    animator.Delay(cat, 1, Note("delay"));
    Tween& fade = animator.Fade(cat, 0, 0.05f).OnComplete(Note("faded"));
    animator.Sequence(cat)
        .AppendCallback(Note("first"))
        .Append(animator.MoveY(cat, 6, 0.5f))
        .Join(fade)
        .AppendCallback(Note("second"))
        .OnComplete(Note("sequence"));
    Frames(9);  // the rotation is halfway through its second loop; the fade is over
    log.clear();
    // Set while the scale tween still waits; completing it takes this as the start, so the
    // relative 2 gives 3 + 2 = 5.
    cat.localScale = {3, 3};
    animator.KillAll(cat, true);
    EXPECT_EQ(cat.localPosition, (Vec3{6, 6, 0}));
    EXPECT_EQ(cat.localScale, (Vec2{5, 5}));
    // An endless tween has no last loop, so completing it stops at the end of the loop it is in:
    // two loops of 5 degrees make 10.
    EXPECT_EQ(cat.localRotationDeg, 10);
    EXPECT_EQ(cat.color.a, 0);
    EXPECT_EQ(log, (Strings{"move@9", "scale@9", "delay@9", "second@9", "sequence@9"}));
    EXPECT_EQ(animator.RunningCount(), 0);
    Frames(60);
    EXPECT_EQ(log.size(), 5u);
}

TEST_F(AnimatorTest, KillByIdStopsOneAnimation) {
    const AnimId waiting = animator.MoveX(cat, 6, 0.1f).SetDelay(1).Id();
    const AnimId other = animator.MoveY(cat, 6, 0.1f).OnComplete(Note("other")).Id();
    EXPECT_TRUE(animator.IsPlaying(waiting));
    EXPECT_TRUE(animator.Kill(waiting));
    // Kill reports whether it found something to stop, so it returns false for a tween already
    // killed and, below, for one already finished, even when asked to complete it.
    EXPECT_FALSE(animator.Kill(waiting));
    EXPECT_FALSE(animator.IsPlaying(waiting));
    Frames(6);
    EXPECT_EQ(log, Strings{"other@6"});
    EXPECT_FALSE(animator.IsPlaying(other));
    EXPECT_FALSE(animator.Kill(other, true));
    EXPECT_FALSE(animator.IsPlaying(0));
    EXPECT_EQ(cat.localPosition.x, 0);
}

// The fade keeps its id inside the sequence and can be killed by it. The sequence goes on, so the
// dog's first move still ends on frame 6, and completing the sequence later does not bring the
// fade back.
TEST_F(AnimatorTest, KillingASequencedTweenTakesItOutOfItsSequence) {
    Tween& fade = animator.Fade(cat, 0, 0.1f);
    const AnimId fadeId = fade.Id();
    const AnimId sequence = animator.Sequence(dog)
                                .Append(animator.MoveX(dog, 6, 0.1f))
                                .Join(fade)
                                .Append(animator.MoveY(dog, 6, 0.1f))
                                .Id();
    Frames(3);
    EXPECT_TRUE(animator.IsPlaying(fadeId));
    const float alpha = cat.color.a;
    EXPECT_TRUE(animator.Kill(fadeId));
    Frames(3);
    EXPECT_EQ(cat.color.a, alpha);
    EXPECT_EQ(dog.localPosition.x, 6);
    EXPECT_TRUE(animator.Kill(sequence, true));
    EXPECT_EQ(dog.localPosition.y, 6);
    EXPECT_EQ(cat.color.a, alpha);
}

struct CompleteCase {
    LoopType type;
    int loops;
    float x;  // where the last loop ends
};

TEST_F(AnimatorTest, CompletingEarlyLandsWhereTheLastLoopEnds) {
    const CompleteCase cases[] = {
        {LoopType::Restart, 2, 6},
        {LoopType::Yoyo, 2, 0},
        {LoopType::Yoyo, 3, 6},
        {LoopType::Incremental, 2, 12},
    };
    for (const CompleteCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type) * 10 + c.loops);
        AnimStage stage;
        Animator& animator = stage.animator;
        float gauge = 0;
        const AnimId tween = animator.MoveX(stage.cat, 6, 0.1f).SetLoops(c.loops, c.type).Id();
        const AnimId sequence =
            animator.Sequence(stage.dog)
                .Append(animator.MoveX(stage.dog, 3, 0.05f).SetRelative())
                .Append(animator.MoveX(stage.dog, 3, 0.05f).SetRelative())
                .Insert(0, animator.Float(
                               stage.dog, [&] { return gauge; }, [&](float v) { gauge = v; }, 6,
                               0.1f))
                .SetLoops(c.loops, c.type)
                .Id();
        // Frame 3 lies in the first loop, so completing has to account for the loops not yet
        // played: Incremental with 2 loops lands on 12, Yoyo with 2 is back on 0.
        stage.Frames(3);
        EXPECT_TRUE(animator.Kill(tween, true));
        EXPECT_TRUE(animator.Kill(sequence, true));
        EXPECT_EQ(stage.cat.localPosition.x, c.x);
        EXPECT_NEAR(stage.dog.localPosition.x, c.x, 1e-5);
        EXPECT_NEAR(gauge, c.x, 1e-5);
    }
}

// Ownership.

TEST_F(AnimatorTest, AnimationsDieSilentlyWithTheirNode) {
    // Detach hands over ownership, so resetting the pointer below destroys the node while its
    // animations are running.
    std::unique_ptr<Node> coin = root.Add<Node>("coin").Detach();
    float value = 0;
    animator.Move(*coin, {5, 5, 0}, 0.1f).OnComplete(Note("move"));
    animator.Delay(*coin, 0.1f, Note("delay"));
    animator.Float(*coin, [&] { return value; }, [&](float v) { value = v; }, 1, 0.1f);
    animator.Sequence(*coin).Append(animator.Scale(*coin, 2, 0.1f)).OnComplete(Note("own"));
    animator.Sequence(dog)
        .Append(animator.Fade(*coin, 0, 0.1f))
        .Append(animator.MoveX(dog, 1, 0.1f))
        .OnComplete(Note("dog"));
    Frames(2);
    const AnimId late = animator.MoveY(*coin, 1, 0.1f).Id();
    coin.reset();
    EXPECT_FALSE(animator.IsPlaying(late));
    Frames(1);
    EXPECT_EQ(animator.RunningCount(), 1);
    const float frozen = value;
    Frames(20);
    EXPECT_EQ(value, frozen);
    EXPECT_EQ(dog.localPosition.x, 1);
    // The coin's fade stops but keeps its 0.1 s on the timeline, so the dog's move still ends at
    // 0.2 s, frame 12. Callbacks of the coin's own animations do not run.
    EXPECT_EQ(log, Strings{"dog@12"});
}

TEST_F(AnimatorTest, ANewNodeInADeadOnesPlaceDoesNotInheritItsAnimations) {
    std::optional<Node> slot;
    slot.emplace("old");
    animator.MoveX(*slot, 6, 1).OnComplete(Note("old"));
    slot.reset();
    slot.emplace("new");  // same address
    animator.MoveX(*slot, 6, 1).OnComplete(Note("new"));
    // Matching nodes by address alone would complete the old tween too and log "old". No frame has
    // run, hence "new@0".
    animator.KillAll(*slot, true);
    EXPECT_EQ(log, Strings{"new@0"});
    EXPECT_EQ(slot->localPosition.x, 6);
}

// Callbacks that change the animations.

TEST_F(AnimatorTest, CompletionCallbacksMayMakeAndKillAnimationsOfTheSameNode) {
    // A button shrinks, then pulses without end; the second stage starts where the first ended.
    animator.Scale(cat, 0.9f, 0.1f).SetEase(Ease::Linear).OnComplete([this] {
        // Runs inside the scale tween's own completion. It finishes the cat's move at once, so
        // "move@6" is logged long before its 1 s is up, and it does not set off this callback
        // again. The kill has to come before the pulse is made, or it would stop the pulse as
        // well.
        animator.KillAll(cat, true);
        animator.Scale(cat, 1.1f, 0.1f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    });
    animator.MoveX(cat, 6, 1).OnComplete(Note("move"));
    Frames(6);
    EXPECT_EQ(cat.localScale.x, 0.9f);
    EXPECT_EQ(cat.localPosition.x, 6);
    EXPECT_EQ(log, Strings{"move@6"});
    // The pulse starts on frame 6 at 0.9: frame 9 is halfway up, 1.0, frame 12 is the top, 1.1,
    // and frame 15 is halfway down again, 1.0.
    Frames(3);
    EXPECT_NEAR(cat.localScale.x, 1.0f, 1e-5);
    Frames(6);
    EXPECT_NEAR(cat.localScale.x, 1.0f, 1e-5);
    EXPECT_EQ(animator.RunningCount(), 1);
}

TEST_F(AnimatorTest, CallbacksMayStopTheirOwnAnimation) {
    int steps = 0;
    // Declared ahead of the chain because the callback captures it by reference; the id is
    // assigned before the first tick, so the callback sees the real value.
    AnimId spin = 0;
    spin = animator.Rotate(cat, 10, 0.05f)
               .SetLoops(-1)
               .OnStepComplete([&] {
                   // One second holds 20 loops of 0.05 s; the kill in the second loop has to end
                   // them within the same tick.
                   if (++steps == 2) animator.Kill(spin);
               })
               .Id();
    const std::function<void()> first = Note("first");
    animator.Sequence(dog)
        .AppendCallback([&] {
            first();
            // Completes the sequence from inside one of its callbacks: the later steps run at
            // once, each a single time, and this callback is not entered again.
            animator.KillAll(dog, true);
        })
        .AppendCallback(Note("second"))
        .Append(animator.MoveX(dog, 6, 1))
        .OnComplete(Note("done"));
    clock.BeginFrame(1);  // one long frame passes many loops
    animator.Tick();
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(dog.localPosition.x, 6);
    EXPECT_EQ(log, (Strings{"first@1", "second@1", "done@1"}));
    EXPECT_EQ(animator.RunningCount(), 0);
}

TEST_F(AnimatorTest, AnimationsMadeByCallbacksStartInTheNextTick) {
    // A chain of instant calls advances one link a frame instead of spinning within one.
    std::function<void()> link = [&] {
        // Pushed before the size check, so the third call finds three entries and adds no further
        // link.
        log.push_back(std::to_string(Frame()));
        if (log.size() < 3) animator.Delay(cat, 0, link);
    };
    animator.Delay(cat, 0, link);
    Frames(4);
    EXPECT_EQ(log, (Strings{"1", "2", "3"}));
}

TEST_F(AnimatorTest, FloatingLabelDespawnsFromItsOwnCallback) {
    Node& label = root.Add<Node>("label");
    animator.MoveY(label, 50, 0.8f).SetRelative();
    // The fade ends at 0.4 + 0.2 s, frame 36, while the rise would last 48 frames. The owner
    // returned by Detach is dropped, so the label is destroyed inside its own tween's callback and
    // the reference must not be used afterwards.
    animator.Fade(label, 0, 0.2f).SetDelay(0.4f).OnComplete([&label] { label.Detach(); });
    Frames(35);
    EXPECT_EQ(animator.RunningCount(), 2);
    Frames(1);
    EXPECT_EQ(root.Find("label"), nullptr);
    EXPECT_EQ(animator.RunningCount(), 0);  // the rise stops with the label
    Frames(1);
}

}  // namespace
}  // namespace ww

// The sequencer: when sequences resume (frame numbers at the fixed 1/60 s step and several
// time scales), and starting, stopping, nesting and failing sequences.
#include "platform/sequencer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace ww {
namespace {

// Stands for no frame at all; 0 would not do, because FrameCount is 0 before the first BeginFrame.
constexpr std::int64_t kNotResumed = -1;

class SequencerTest : public ::testing::Test {
protected:
    // One frame as the front end runs it: the clock, the sequences, drawing, the frame's end.
    void Frame() {
        // The clock has to move first, since Tick judges the waits by its time and frame number.
        // EndOfFrame comes last so that end-of-frame waits resume after the frame's other
        // sequences have run.
        clock.BeginFrame(FrameClock::kFixedStep);
        sequencer.Tick();
        sequencer.EndOfFrame();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }

    // The sequencer keeps using this clock, so the clock is declared first: members are built in
    // order and destroyed in reverse.
    FrameClock clock;
    Sequencer sequencer{clock};
};

// Awaits `wait` once and notes the frame it went on in.
template <class Wait>
Cor AwaitOnce(Wait wait, const FrameClock& clock, std::int64_t& resumed) {
    // clock and resumed are references that the coroutine keeps across its wait, so the caller has
    // to keep both alive as long as it can still be resumed. wait is a copy inside the coroutine
    // frame.
    co_await wait;
    resumed = clock.FrameCount();
}

TEST_F(SequencerTest, WaitsEndInTheFrameTheirDurationRunsOut) {
    using Body = std::function<Cor(const FrameClock&, std::int64_t&)>;
    // The waits are different types, so each is wrapped in a function of one common type for the
    // table. The wait is copied into it, and the coroutine itself is only made when a case calls
    // body with its own clock.
    const auto await = [](auto wait) -> Body {
        return [wait](const FrameClock& clock, std::int64_t& resumed) {
            return AwaitOnce(wait, clock, resumed);
        };
    };
    // At scale 3 a frame adds 0.05 s of game time, so 0.25 s takes 5 frames and 1 s takes 20,
    // while real time ignores the scale. 0.1f ends in frame 6 though it lies slightly above 6 /
    // 60, yet 10 us too much costs a second frame: a tiny remainder is forgiven, but not one of
    // that size.
    const struct {
        std::string name;
        float timeScale;
        Body body;
        std::int64_t frame;
    } cases[] = {
        {"1 s of game time", 1, await(WaitForSeconds(1)), 60},
        {"1 s of game time at scale 3", 3, await(WaitForSeconds(1)), 20},
        {"1 s of real time", 1, await(WaitForSecondsRealtime(1)), 60},
        {"1 s of real time at scale 3", 3, await(WaitForSecondsRealtime(1)), 60},
        {"0.25 s at scale 3", 3, await(WaitForSeconds(0.25f)), 5},
        {"0.1f, a float a little over 0.1", 1, await(WaitForSeconds(0.1f)), 6},
        {"10 us over one frame", 1, await(WaitForSeconds(1.0f / 60 + 1e-5f)), 2},
        {"zero seconds", 1, await(WaitForSeconds(0)), 1},
        {"a negative duration", 1, await(WaitForSeconds(-5)), 1},
        {"next frame", 1, await(NextFrame{}), 1},
        {"next frame with time stopped", 0, await(NextFrame{}), 1},
        {"game time with time stopped", 0, await(WaitForSeconds(0.5f)), kNotResumed},
        {"real time with time stopped", 0, await(WaitForSecondsRealtime(0.5f)), 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FrameClock caseClock;
        caseClock.SetTimeScale(c.timeScale);
        Sequencer caseSequencer(caseClock);
        std::int64_t resumed = kNotResumed;
        caseSequencer.Start(c.body(caseClock, resumed));
        // The loop stops at the first resume. 200 frames lie well past the longest wait of 60, so
        // a case still at kNotResumed then counts as never resuming.
        for (int frame = 1; frame <= 200 && resumed == kNotResumed; ++frame) {
            caseClock.BeginFrame(FrameClock::kFixedStep);
            caseSequencer.Tick();
        }
        EXPECT_EQ(resumed, c.frame);
    }
}

// Notes the frame after each of two one-second waits of game time.
Cor TwoSeconds(const FrameClock& clock, std::vector<std::int64_t>& frames) {
    co_await WaitForSeconds(1);
    frames.push_back(clock.FrameCount());
    co_await WaitForSeconds(1);
    frames.push_back(clock.FrameCount());
}

TEST_F(SequencerTest, AWaitCountsFromTheClockTimeItBegan) {
    std::vector<std::int64_t> frames;
    // Ten frames go by first, so a wait measured from the clock's zero would end at 60 and not at
    // 70.
    Frames(10);
    sequencer.Start(TwoSeconds(clock, frames));
    Frames(150);
    EXPECT_EQ(frames, (std::vector<std::int64_t>{70, 130}));
}

TEST_F(SequencerTest, ChangingTheTimeScaleMidWaitChangesWhenItEnds) {
    std::vector<std::int64_t> frames;
    sequencer.Start(TwoSeconds(clock, frames));
    Frames(30);  // half of the first second
    // The new scale counts for later frames only and the 0.5 s already waited stays counted: 30 +
    // 10 = 40, then 40 + 20 = 60.
    clock.SetTimeScale(3);
    Frames(60);
    // 0.5 s left at 0.05 s a frame, then 1 s at 0.05 s a frame.
    EXPECT_EQ(frames, (std::vector<std::int64_t>{40, 60}));
}

TEST_F(SequencerTest, AWaitBegunBeforeTheTickOfAFrameDoesNotEndInIt) {
    std::int64_t resumed = kNotResumed;
    clock.BeginFrame(FrameClock::kFixedStep);
    // Started in frame 1 before its Tick: a wait for the next frame goes by the frame number and
    // not by the next Tick, so it ends in frame 2.
    sequencer.Start(AwaitOnce(NextFrame{}, clock, resumed));
    sequencer.Tick();
    EXPECT_EQ(resumed, kNotResumed);
    Frame();
    EXPECT_EQ(resumed, 2);
}

// Awaits a condition on `flag` and notes the frame it went on in.
Cor AwaitFlag(bool until, const bool& flag, int& checks, const FrameClock& clock,
              std::int64_t& resumed) {
    const auto condition = [&flag, &checks] {
        ++checks;
        return flag;
    };
    if (until) co_await WaitUntil(condition);
    else co_await WaitWhile(condition);
    resumed = clock.FrameCount();
}

TEST_F(SequencerTest, ConditionsAreFirstCheckedInTheNextTickThenOnceATick) {
    const struct {
        std::string name;
        bool until;
        bool flag;
        int flipInFrame;  // 0: never
        std::int64_t frame;
    } cases[] = {
        {"while, false already", false, false, 0, 1},
        {"while, false from frame 5", false, true, 5, 5},
        {"until, true already", true, true, 0, 1},
        {"until, true from frame 5", true, false, 5, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FrameClock caseClock;
        Sequencer caseSequencer(caseClock);
        bool flag = c.flag;
        int checks = 0;
        std::int64_t resumed = kNotResumed;
        caseSequencer.Start(AwaitFlag(c.until, flag, checks, caseClock, resumed));
        // Start reaches the wait without asking the condition, even where it already holds.
        EXPECT_EQ(checks, 0);
        for (int frame = 1; frame <= 10; ++frame) {
            caseClock.BeginFrame(FrameClock::kFixedStep);
            // The flip comes before the Tick, so the Tick of the same frame sees it: flipping in
            // frame 5 ends the wait in frame 5.
            if (frame == c.flipInFrame) flag = !flag;
            caseSequencer.Tick();
        }
        EXPECT_EQ(resumed, c.frame);
        EXPECT_EQ(checks, c.frame);  // one check a Tick, none once it went on
    }
}

// Notes the frame and the step it ran in after each of `count` end-of-frame waits.
Cor EndOfFrames(int count, const FrameClock& clock, const char& step,
                std::vector<std::pair<std::int64_t, char>>& log) {
    for (int i = 0; i < count; ++i) {
        co_await WaitForEndOfFrame{};
        // step is read through the reference at each resume, so it tells whether Tick or
        // EndOfFrame woke the sequence.
        log.emplace_back(clock.FrameCount(), step);
    }
}

TEST_F(SequencerTest, EndOfFrameWaitsEndAfterTheTickOnceAFrame) {
    using Log = std::vector<std::pair<std::int64_t, char>>;
    char step = '-';
    Log log;
    const auto frame = [&] {
        clock.BeginFrame(FrameClock::kFixedStep);
        step = 't';
        sequencer.Tick();
        step = 'e';
        sequencer.EndOfFrame();
        step = '-';
    };
    sequencer.Start(EndOfFrames(3, clock, step, log));
    for (int i = 0; i < 4; ++i) frame();
    EXPECT_EQ(log, (Log{{1, 'e'}, {2, 'e'}, {3, 'e'}}));

    // Begun before this frame's end: that end. Begun after it: the next frame's.
    log.clear();
    clock.BeginFrame(FrameClock::kFixedStep);
    sequencer.Tick();
    sequencer.Start(EndOfFrames(1, clock, step, log));
    step = 'e';
    sequencer.EndOfFrame();
    // Frame 5 has had its end when this one starts, so it waits for the end of frame 6 even though
    // EndOfFrame is called again in between.
    sequencer.Start(EndOfFrames(1, clock, step, log));
    sequencer.EndOfFrame();  // a second call in the same frame is no new frame's end
    frame();
    EXPECT_EQ(log, (Log{{5, 'e'}, {6, 'e'}}));
}

// Notes `id` in every frame it resumes, for `frames` frames.
Cor EveryFrame(int id, int frames, std::vector<int>& log) {
    for (int i = 0; i < frames; ++i) {
        co_await NextFrame{};
        log.push_back(id);
    }
}

TEST_F(SequencerTest, SequencesResumeInTheOrderTheyStarted) {
    std::vector<int> log;
    sequencer.Start(EveryFrame(1, 3, log));
    const CorHandle second = sequencer.Start(EveryFrame(2, 3, log));
    sequencer.Start(EveryFrame(3, 1, log));
    sequencer.Start(EveryFrame(4, 3, log));
    Frame();
    // Stopping 2 and the end of 3 leave 1 and 4 in their order, and 5 joins at the back. The log
    // reads 1 2 3 4 for the first frame, then 1 4 5 twice.
    sequencer.Stop(second);
    sequencer.Start(EveryFrame(5, 2, log));
    Frames(2);
    EXPECT_EQ(log, (std::vector<int>{1, 2, 3, 4, 1, 4, 5, 1, 4, 5}));
}


// Sets `destroyed` when the frame holding it goes away.
struct Guard {
    bool& destroyed;
    ~Guard() { destroyed = true; }
};

// Notes "<name>" before its wait and "<name> end" after it.
Cor Logged(std::string name, std::vector<std::string>& log) {
    // name is a copy in the coroutine frame; a reference to a temporary made from a literal would
    // dangle by the time the sequence resumes.
    log.push_back(name);
    co_await NextFrame{};
    log.push_back(name + " end");
}

TEST_F(SequencerTest, StartRunsTheBodyAtOnceUpToItsFirstWait) {
    std::vector<std::string> log;
    const CorHandle handle = sequencer.Start(Logged("a", log));
    EXPECT_TRUE(handle);
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
    EXPECT_TRUE(sequencer.IsRunning(handle));
    EXPECT_EQ(sequencer.RunningCount(), 1u);

    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "a end"}));
    EXPECT_FALSE(sequencer.IsRunning(handle));
    EXPECT_EQ(sequencer.RunningCount(), 0u);

    EXPECT_FALSE(sequencer.Start(Cor{}));
}

// Waits forever while holding a guard.
Cor Forever(bool& destroyed) {
    const Guard guard{destroyed};
    // The loop never ends by itself, so destroyed turns true only when the coroutine frame is
    // destroyed from outside.
    for (;;) co_await NextFrame{};
}

TEST_F(SequencerTest, HandlesAndOwnersStopOnlyTheirSequences) {
    bool finishedOne = false, stoppedOne = false, other = false, mine = false, unowned = false;
    int owner = 0, otherOwner = 0;
    const CorHandle finished = sequencer.DelayCall(0, [&] { finishedOne = true; });
    Frame();
    EXPECT_TRUE(finishedOne);

    const CorHandle stopped = sequencer.Start(Forever(stoppedOne));
    sequencer.Start(Forever(other), &otherOwner);
    sequencer.Start(Forever(mine), &owner);
    sequencer.Start(Forever(unowned));
    // Neither an empty handle nor one whose sequence has ended stops anything: all four stay.
    sequencer.Stop(CorHandle{});
    sequencer.Stop(finished);  // ended: its id is never given again
    EXPECT_EQ(sequencer.RunningCount(), 4u);

    sequencer.Stop(stopped);
    EXPECT_TRUE(stoppedOne);  // stopping destroys the frame at once
    EXPECT_FALSE(sequencer.IsRunning(stopped));
    sequencer.StopAll(&owner);
    EXPECT_TRUE(mine);
    EXPECT_FALSE(other || unowned);
    // nullptr means the sequences started without an owner, not all of them: unowned stops and the
    // one of otherOwner stays.
    sequencer.StopAll(nullptr);
    EXPECT_TRUE(unowned);
    EXPECT_FALSE(other);
    EXPECT_EQ(sequencer.RunningCount(), 1u);
    Frame();
    EXPECT_EQ(sequencer.RunningCount(), 1u);
}

TEST_F(SequencerTest, DelayedCallsFireAfterGameOrRealTime) {
    clock.SetTimeScale(3);
    int owner = 0;
    std::int64_t game = kNotResumed, real = kNotResumed, stoppedByOwner = kNotResumed,
                 stopped = kNotResumed;
    // The third argument picks real time. At scale 3 a second of game time passes in 20 frames, a
    // second of real time in 60.
    sequencer.DelayCall(1, [&] { game = clock.FrameCount(); });
    sequencer.DelayCall(1, [&] { real = clock.FrameCount(); }, true);
    sequencer.DelayCall(1, [&] { stoppedByOwner = clock.FrameCount(); }, false, &owner);
    // This call would be due in frame 10, well inside the 70 frames run, so its silence comes from
    // Stop.
    sequencer.Stop(sequencer.DelayCall(0.5f, [&] { stopped = clock.FrameCount(); }));
    sequencer.StopAll(&owner);
    Frames(70);
    EXPECT_EQ(game, 20);
    EXPECT_EQ(real, 60);
    EXPECT_EQ(stoppedByOwner, kNotResumed);
    EXPECT_EQ(stopped, kNotResumed);
}

// Logs around a nested sequence that waits half a second.
Cor Child(const FrameClock& clock, std::vector<std::string>& log) {
    log.push_back("child");
    co_await WaitForSeconds(0.5f);
    log.push_back("child end " + std::to_string(clock.FrameCount()));
}

Cor NoWait(std::vector<std::string>& log) {
    log.push_back("no wait");
    co_return;
}

Cor Parent(const FrameClock& clock, std::vector<std::string>& log) {
    log.push_back("parent");
    co_await NoWait(log);  // a nested sequence that never waits costs no frame
    co_await Child(clock, log);
    log.push_back("parent on " + std::to_string(clock.FrameCount()));
    co_await NextFrame{};
    log.push_back("parent end " + std::to_string(clock.FrameCount()));
}

TEST_F(SequencerTest, ANestedSequenceRunsToItsEndBeforeItsParentGoesOn) {
    std::vector<std::string> log;
    const CorHandle parent = sequencer.Start(Parent(clock, log));
    EXPECT_EQ(log, (std::vector<std::string>{"parent", "no wait", "child"}));
    // After 29 of the 30 frames that half a second takes, nothing has been added. Frame 30 ends
    // the child, and the parent goes on within that same Tick.
    Frames(29);
    EXPECT_EQ(log.size(), 3u);
    Frames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"parent", "no wait", "child", "child end 30",
                                             "parent on 30", "parent end 31"}));
    EXPECT_FALSE(sequencer.IsRunning(parent));
}

Cor Grandchild(bool& destroyed, bool& resumed) {
    const Guard guard{destroyed};
    co_await WaitForSeconds(1);
    resumed = true;
}

// The nested Cor is a temporary that lives in this coroutine's frame during the co_await, so
// destroying the frame takes the nested one with it.
Cor Middle(bool& destroyed, bool& resumed) { co_await Grandchild(destroyed, resumed); }

TEST_F(SequencerTest, StoppingAParentDestroysItsNestedSequences) {
    bool destroyed = false, resumed = false;
    const CorHandle parent = sequencer.Start(Middle(destroyed, resumed));
    Frame();
    sequencer.Stop(parent);
    EXPECT_TRUE(destroyed);
    Frames(60);
    EXPECT_FALSE(resumed);
}

// Throws once `frames` frames have passed (at once for 0).
Cor Throws(int frames, bool& destroyed) {
    const Guard guard{destroyed};
    for (int i = 0; i < frames; ++i) co_await NextFrame{};
    // Unwinding destroys guard on the way out, so destroyed is set before the caller sees the
    // error.
    throw std::runtime_error("broken sequence");
}

Cor Catches(bool& destroyed, std::vector<std::string>& log) {
    try {
        co_await Throws(1, destroyed);
    } catch (const std::runtime_error& e) {
        log.push_back(e.what());
    }
    try {
        // This wait begins in frame 1, where the first error was caught. Its condition is first
        // asked in frame 2 and throws there, and the last wait ends in frame 3, which is why the
        // test runs three frames.
        co_await WaitUntil([]() -> bool { throw std::runtime_error("broken condition"); });
    } catch (const std::runtime_error& e) {
        log.push_back(e.what());
    }
    co_await NextFrame{};
    log.push_back("went on");
}

TEST_F(SequencerTest, ExceptionsOfNestedSequencesAndConditionsReachTheParent) {
    bool destroyed = false;
    std::vector<std::string> log;
    sequencer.Start(Catches(destroyed, log));
    Frames(3);
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(log,
              (std::vector<std::string>{"broken sequence", "broken condition", "went on"}));
}

TEST_F(SequencerTest, AnExceptionEndsOnlyItsSequenceAndLeavesTheStep) {
    bool destroyed = false;
    // With 0 frames the body throws before its first wait, so the error comes out of Start and no
    // sequence is left registered.
    EXPECT_THROW(sequencer.Start(Throws(0, destroyed)), std::runtime_error);
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(sequencer.RunningCount(), 0u);

    destroyed = false;
    std::vector<int> log;
    sequencer.Start(EveryFrame(1, 2, log));
    sequencer.Start(Throws(1, destroyed));
    sequencer.Start(EveryFrame(3, 2, log));
    clock.BeginFrame(FrameClock::kFixedStep);
    // The failing sequence stands between the two others, so the 3 in the log shows that Tick goes
    // through the whole round before it throws.
    EXPECT_THROW(sequencer.Tick(), std::runtime_error);
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(log, (std::vector<int>{1, 3}));  // the Tick still resumed the others
    EXPECT_EQ(sequencer.RunningCount(), 2u);
    Frame();
    EXPECT_EQ(log, (std::vector<int>{1, 3, 1, 3}));
}

// What the sequences below share: the sequencer, a log and each other's handles.
struct Cast {
    Sequencer& sequencer;
    const FrameClock& clock;
    std::vector<std::string> log;
    // Filled in as each Start returns. The bodies wait a frame before they read them, so the
    // handles are set by then.
    CorHandle a, b, c;
};

// Stops `a`, which started it and is still running, then notes each frame.
Cor StartedByA(Cast& cast) {
    // a is in the middle of its own body here, inside its call to Start, so it is not cut off at
    // once: it runs on to its next co_await and goes no further.
    cast.sequencer.Stop(cast.a);
    for (;;) {
        cast.log.push_back("started " + std::to_string(cast.clock.FrameCount()));
        co_await NextFrame{};
    }
}

// Stops `c` before its turn and starts a sequence that stops `a` in turn.
Cor A(Cast& cast) {
    co_await NextFrame{};
    cast.log.push_back("a");
    cast.sequencer.Stop(cast.c);
    cast.sequencer.Start(StartedByA(cast));
    cast.log.push_back("a after start");
    co_await NextFrame{};
    cast.log.push_back("a never");
}

// Stops itself.
Cor B(Cast& cast) {
    co_await NextFrame{};
    cast.log.push_back("b");
    cast.sequencer.Stop(cast.b);
    cast.log.push_back("b after stop");
    co_await NextFrame{};
    cast.log.push_back("b never");
}

Cor C(Cast& cast) {
    co_await NextFrame{};
    cast.log.push_back("c never");
}

TEST_F(SequencerTest, SequencesStartAndStopSequencesFromTheirBodies) {
    Cast cast{sequencer, clock, {}, {}, {}, {}};
    cast.a = sequencer.Start(A(cast));
    cast.b = sequencer.Start(B(cast));
    cast.c = sequencer.Start(C(cast));
    Frame();
    // The new sequence ran in its Start only; the stopped ones went on to their next wait.
    EXPECT_EQ(cast.log, (std::vector<std::string>{"a", "started 1", "a after start", "b",
                                                  "b after stop"}));
    EXPECT_EQ(sequencer.RunningCount(), 1u);
    EXPECT_FALSE(sequencer.IsRunning(cast.a) || sequencer.IsRunning(cast.b) ||
                 sequencer.IsRunning(cast.c));
    cast.log.clear();
    // The sequence that A started is the one left. It joined during frame 1 and was not resumed in
    // that Tick, so its next note is from frame 2.
    Frames(2);
    EXPECT_EQ(cast.log, (std::vector<std::string>{"started 2", "started 3"}));
}

// A step of the spawn tests: notes "name@frame", waits `seconds`, notes "name end@frame".
Cor Step(std::string name, float seconds, const FrameClock& clock, std::vector<std::string>& log) {
    log.push_back(name + "@" + std::to_string(clock.FrameCount()));
    co_await WaitForSeconds(seconds);
    log.push_back(name + " end@" + std::to_string(clock.FrameCount()));
}

Cor TwoSpawned(Sequencer& sequencer, const FrameClock& clock, std::vector<std::string>& log) {
    // Awaiting Spawn differs from awaiting the Cor itself: the spawned sequence gets its own place
    // and id in the sequencer, and this one is woken when it ends.
    co_await sequencer.Spawn(Step("first", 0.5f, clock, log));
    log.push_back("between@" + std::to_string(clock.FrameCount()));
    co_await sequencer.Spawn(Step("second", 0.5f, clock, log));
    log.push_back("after@" + std::to_string(clock.FrameCount()));
}

TEST_F(SequencerTest, ASpawnedSequenceResumesInItsOwnPlaceAndWakesItsStarterWhereItEnds) {
    std::vector<std::string> log;
    const CorHandle outer = sequencer.Start(TwoSpawned(sequencer, clock, log));
    // Started after the first spawn: it resumes after it, and before the second.
    sequencer.Start(Step("other", 0.5f, clock, log));
    Frames(60);
    // The end of first wakes its starter before other has its turn. second then starts at once,
    // within the Tick of frame 30, but takes a place behind other, so in that frame it only notes
    // its start.
    EXPECT_EQ(log, (std::vector<std::string>{"first@0", "other@0", "first end@30", "between@30",
                                             "second@30", "other end@30", "second end@60",
                                             "after@60"}));
    EXPECT_FALSE(sequencer.IsRunning(outer));
}

TEST_F(SequencerTest, StoppingTheStarterStopsTheSpawnedAndStoppingTheSpawnedWakesTheStarter) {
    std::vector<std::string> log;
    const CorHandle outer = sequencer.Start(TwoSpawned(sequencer, clock, log));
    Frames(10);
    sequencer.Stop(outer);
    // Zero and not one: stopping the starter also ends the sequence it was waiting for.
    EXPECT_EQ(sequencer.RunningCount(), 0u);
    Frames(60);
    EXPECT_EQ(log, (std::vector<std::string>{"first@0"}));

    log.clear();
    sequencer.Start(TwoSpawned(sequencer, clock, log));
    Frames(10);
    sequencer.StopAll(nullptr);
    EXPECT_EQ(sequencer.RunningCount(), 0u);

    log.clear();
    const CorHandle again = sequencer.Start(TwoSpawned(sequencer, clock, log));
    // first is spawned inside the Start of again, so it gets the very next id.
    const CorHandle first{again.id + 1};  // handles count up
    Frames(10);
    sequencer.Stop(first);
    EXPECT_TRUE(sequencer.IsRunning(again));
    Frame();  // the starter goes on in the next Tick
    // 10 + 60 + 10 = 80 frames have passed when again starts, and ten more before the Stop. Stop
    // does not run the starter itself, so it goes on in frame 91, and first never logs its end.
    EXPECT_EQ(log, (std::vector<std::string>{"first@80", "between@91", "second@91"}));
}

TEST_F(SequencerTest, DestroyingTheSequencerDestroysWaitingSequences) {
    bool waiting = false, nested = false, resumed = false;
    {
        // The bools live outside this block, so the guards can still write to them while scoped is
        // being destroyed.
        Sequencer scoped(clock);
        scoped.Start(Forever(waiting));
        scoped.Start(Middle(nested, resumed));
    }
    EXPECT_TRUE(waiting);
    EXPECT_TRUE(nested);
}

}  // namespace
}  // namespace ww

// Flows that await animations: when a Cor that co_awaits Animator::Done goes on, and with what,
// however the animation ends.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/animator.h"
#include "platform/sequencer.h"

namespace ww {
namespace {

using Strings = std::vector<std::string>;

// A clock, the sequencer and the animator, stepped in the engine's order.
struct Stage {
    // The order decides what the logs show: the clock moves first, flows waiting in the sequencer
    // go on next, and animations step after them. Fixed steps make frame numbers exact, with half
    // a second taking 30 frames.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            clock.BeginFrame(FrameClock::kFixedStep);
            sequencer.Tick();
            animator.Tick();
            sequencer.EndOfFrame();
        }
    }
    // Records "name@frame" when called.
    std::function<void()> Note(std::string name) {
        // The callback keeps its own copy of the name but only a pointer to the stage, so the
        // stage must outlive whatever holds it.
        return [this, name] { Log(name); };
    }
    void Log(const std::string& name) {
        log.push_back(name + "@" + std::to_string(clock.FrameCount()));
    }

    // The clock stands first because the sequencer and the animator are built on it, and members
    // are destroyed in reverse order, so it also outlives both.
    FrameClock clock;
    Sequencer sequencer{clock};
    Animator animator{clock};
    Node root{"root"};
    // Does not own the node, which belongs to root; whoever destroys the node must clear this
    // pointer.
    Node* cat = &root.Add<Node>("cat");
    Strings log;
};

// Awaits the animation and notes how it ended.
Cor AwaitDone(Stage& stage, AnimId id) {
    // Yields true only when the animation ran to its end or was completed by a kill; a plain kill,
    // a destroyed node or an animation no longer playing yields false.
    const bool completed = co_await stage.animator.Done(id);
    stage.Log(completed ? "completed" : "not completed");
}

// A half-second move of the cat that notes its completion, ending in frame 30.
AnimId Slide(Stage& stage) {
    return stage.animator.MoveX(*stage.cat, 6, 0.5f).OnComplete(stage.Note("OnComplete")).Id();
}

struct EndCase {
    const char* name;
    std::function<AnimId(Stage&)> make;  // the animation awaited
    // Runs after the clock has moved to frame 10 but before the sequencer and the animator step in
    // it.
    std::function<void(Stage&, AnimId)> atFrame10;
    Strings log;  // after 40 frames
};

TEST(AnimAwaitTest, TheFlowGoesOnOnceHoweverTheAnimationEnds) {
    const auto none = [](Stage&, AnimId) {};
    const EndCase cases[] = {
        {"completes", Slide, none, {"OnComplete@30", "completed@30"}},
        {"a sequence completes",
         [](Stage& s) {
             // 0.2 s of growth and a 0.3 s interval make 0.5 s, so the sequence ends in frame 30
             // like the slide.
             Tween& grow = s.animator.Scale(*s.cat, 2, 0.2f);
             return s.animator.Sequence(*s.cat)
                 .Append(grow)
                 .AppendInterval(0.3f)
                 .OnComplete(s.Note("OnComplete"))
                 .Id();
         },
         none,
         {"OnComplete@30", "completed@30"}},
        {"completed by a kill: at once, inside the kill",
         Slide,
         [](Stage& s, AnimId id) {
             // The animation's callback and then the flow run before Kill returns, so the line
             // logged after it comes last.
             s.animator.Kill(id, true);
             s.Log("after the kill");
         },
         {"OnComplete@10", "completed@10", "after the kill@10"}},
        {"killed before the animator's step: later in the same frame",
         Slide,
         [](Stage& s, AnimId id) {
             // Without the completing flag OnComplete stays silent, and the flow does not go on
             // inside the call: the line after the kill is logged first, the flow's own later in
             // frame 10.
             s.animator.Kill(id);
             s.Log("after the kill");
         },
         {"after the kill@10", "not completed@10"}},
        {"killed with every animation of its node",
         Slide,
         [](Stage& s, AnimId) { s.animator.KillAll(*s.cat); },
         {"not completed@10"}},
        {"its node destroyed",
         Slide,
         [](Stage& s, AnimId) {
             s.cat->Detach().reset();
             s.cat = nullptr;
         },
         {"not completed@10"}},
        {"endless loops killed",
         [](Stage& s) { return s.animator.MoveX(*s.cat, 6, 0.1f).SetLoops(-1).Id(); },
         [](Stage& s, AnimId id) { s.animator.Kill(id); },
         {"not completed@10"}},
        {"a tween in a sequence completes in it",
         [](Stage& s) {
             // The awaited tween is only the first half of a one-second sequence. The flow goes on
             // when the tween ends in frame 30, without waiting for the sequence.
             Tween& grow = s.animator.Scale(*s.cat, 2, 0.5f).OnComplete(s.Note("OnComplete"));
             s.animator.Sequence(*s.cat).Append(grow).AppendInterval(0.5f);
             return grow.Id();
         },
         none,
         {"OnComplete@30", "completed@30"}},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.name);
        Stage stage;
        const AnimId id = c.make(stage);
        stage.sequencer.Start(AwaitDone(stage, id));
        stage.Frames(9);
        // Frame 10, before its steps.
        stage.clock.BeginFrame(FrameClock::kFixedStep);
        // Frame 10 is stepped by hand to put the action between the clock and the rest; with 9
        // frames before and 30 after, the case covers 40.
        c.atFrame10(stage, id);
        stage.sequencer.Tick();
        stage.animator.Tick();
        stage.sequencer.EndOfFrame();
        stage.Frames(30);
        // Comparing the whole log also catches a flow resumed twice or a callback that should have
        // stayed silent.
        EXPECT_EQ(stage.log, c.log);
        EXPECT_EQ(stage.sequencer.RunningCount(), 0u);
    }
}

TEST(AnimAwaitTest, AnAnimationThatIsNotPlayingResumesTheFlowAtOnce) {
    const struct {
        const char* name;
        std::function<AnimId(Stage&)> make;
    } cases[] = {
        {"finished", [](Stage& s) { const AnimId id = Slide(s); s.Frames(30); return id; }},
        {"killed", [](Stage& s) { const AnimId id = Slide(s); s.animator.Kill(id); return id; }},
        {"never made", [](Stage&) { return AnimId{0}; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Stage stage;
        const AnimId id = c.make(stage);
        // Drops the "OnComplete@30" that the finished slide has noted, leaving only what the flow
        // logs.
        stage.log.clear();
        stage.sequencer.Start(AwaitDone(stage, id));
        // No frame is stepped after Start, so the flow must have run to its end inside it. Even a
        // finished animation reports "not completed", since its id no longer names a playing one.
        EXPECT_EQ(stage.log, Strings{"not completed@" + std::to_string(stage.clock.FrameCount())});
    }
    Stage stage;
    stage.sequencer.Start(
        [](Stage& s) -> Cor { s.Log(co_await AnimDone{} ? "completed" : "not completed"); }(stage));
    EXPECT_EQ(stage.log, Strings{"not completed@0"});
}

// The flow goes on in the animator's step exactly where an OnComplete callback would: after
// the animation's own callback and before the animations made after it.
TEST(AnimAwaitTest, TheFlowGoesOnWhereItsOnCompleteRuns) {
    Stage stage;
    const AnimId first = Slide(stage);
    // Made after the slide and just as long, so both end in frame 30 and only their order of
    // making sets the order in the log.
    stage.animator.MoveY(*stage.cat, 6, 0.5f).OnComplete(stage.Note("a later one"));
    stage.sequencer.Start(AwaitDone(stage, first));
    stage.Frames(30);
    EXPECT_EQ(stage.log, (Strings{"OnComplete@30", "completed@30", "a later one@30"}));
}

TEST(AnimAwaitTest, AFlowStoppedWhileWaitingUnhooksItself) {
    const struct {
        const char* name;
        bool complete;  // the animation then completes, else it is killed
        std::function<void(Stage&, std::unique_ptr<Sequencer>&, CorHandle)> stop;
    } cases[] = {
        {"by its handle, then completed", true,
         [](Stage&, std::unique_ptr<Sequencer>& s, CorHandle cor) { s->Stop(cor); }},
        {"by its handle, then killed", false,
         [](Stage&, std::unique_ptr<Sequencer>& s, CorHandle cor) { s->Stop(cor); }},
        {"by its owner, then completed", true,
         [](Stage& stage, std::unique_ptr<Sequencer>& s, CorHandle) { s->StopAll(&stage); }},
        {"with its sequencer, then completed", true,
         [](Stage&, std::unique_ptr<Sequencer>& s, CorHandle) { s.reset(); }},
        {"with its sequencer, then killed", false,
         [](Stage&, std::unique_ptr<Sequencer>& s, CorHandle) { s.reset(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Stage stage;
        // A sequencer apart from the stage's own, so that a case can destroy it mid-wait while the
        // stage goes on stepping the animator.
        auto sequencer = std::make_unique<Sequencer>(stage.clock);
        const AnimId id = Slide(stage);
        const CorHandle waiting = sequencer->Start(AwaitDone(stage, id), &stage);
        stage.Frames(10);
        c.stop(stage, sequencer, waiting);
        if (!c.complete) stage.animator.Kill(id);
        stage.Frames(30);
        // Stopping the flow leaves the animation alone: it still completes in frame 30, or ends
        // silently when killed. A line from AwaitDone here would mean that the stopped flow was
        // resumed.
        EXPECT_EQ(stage.log, c.complete ? Strings{"OnComplete@30"} : Strings{});
        EXPECT_EQ(stage.animator.RunningCount(), 0);
        // Null in the cases that destroyed the sequencer.
        if (sequencer) {
            EXPECT_EQ(sequencer->RunningCount(), 0u);
        }
    }
}

// Two flows on one animation, and a nested flow whose parent goes on after it.
Cor AwaitNested(Stage& stage, AnimId id) {
    // The parent goes on in the same step in which the nested flow ends, with no frame between
    // them.
    co_await AwaitDone(stage, id);
    stage.Log("parent");
    co_await WaitForSeconds(0.1f);
    stage.Log("parent after 0.1 s");
}

TEST(AnimAwaitTest, NestedFlowsAndSeveralFlowsAwaitOneAnimation) {
    Stage stage;
    const AnimId id = Slide(stage);
    stage.sequencer.Start(AwaitNested(stage, id));
    stage.sequencer.Start(AwaitDone(stage, id));
    stage.Frames(40);
    // Flows on one animation go on in the order they were started, and the first runs on through
    // its parent before the second gets its turn. The 0.1 s wait adds 6 frames to 30.
    EXPECT_EQ(stage.log, (Strings{"OnComplete@30", "completed@30", "parent@30", "completed@30",
                                  "parent after 0.1 s@36"}));
}

// A flow that awaits in turn reads top to bottom and keeps the timing of the callback chain it
// replaces.
Cor Chain(Stage& stage) {
    // The fade is made inside the animator's step of frame 30 and first counts in the next frame,
    // so its 15 frames end in 45.
    co_await stage.animator.Done(stage.animator.MoveX(*stage.cat, 6, 0.5f).Id());
    stage.Log("moved");
    co_await stage.animator.Done(stage.animator.Fade(*stage.cat, 0, 0.25f).Id());
    stage.Log("faded");
}

TEST(AnimAwaitTest, AwaitsInTurnKeepTheTimingOfChainedCallbacks) {
    Stage chained;
    chained.animator.MoveX(*chained.cat, 6, 0.5f).OnComplete([&] {
        chained.Log("moved");
        chained.animator.Fade(*chained.cat, 0, 0.25f).OnComplete(chained.Note("faded"));
    });
    chained.Frames(60);
    Stage awaited;
    awaited.sequencer.Start(Chain(awaited));
    awaited.Frames(60);
    // The callback version is the reference; the literal log below keeps both from drifting
    // together.
    EXPECT_EQ(awaited.log, chained.log);
    EXPECT_EQ(awaited.log, (Strings{"moved@30", "faded@45"}));
}

TEST(AnimAwaitTest, AnExceptionAfterTheWaitEndsItsFlowAndLeavesTheAnimatorStep) {
    Stage stage;
    const AnimId id = Slide(stage);
    // The stage and the id come in as parameters, which the coroutine keeps. Captures would live
    // in the lambda object, which is gone once this statement ends, while the flow is still
    // waiting.
    const CorHandle failing = stage.sequencer.Start([](Stage& s, AnimId awaited) -> Cor {
        co_await s.animator.Done(awaited);
        throw std::runtime_error("after the slide");
    }(stage, id));
    stage.Frames(29);
    // The slide ends in the 30th frame, so the exception passes out through the animator's step
    // and Frames, skipping that frame's EndOfFrame.
    EXPECT_THROW(stage.Frames(1), std::runtime_error);
    EXPECT_FALSE(stage.sequencer.IsRunning(failing));
    // The next frame must run as usual: neither the ended flow nor the finished slide may be run
    // again.
    EXPECT_NO_THROW(stage.Frames(1));
}

}  // namespace
}  // namespace ww

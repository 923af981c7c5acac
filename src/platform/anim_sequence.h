// A timeline of tweens and calls owned by a node: "shrink, then grow, then call back", looped
// and eased as one. Tweens added to it are driven by it alone, against its own time.
#pragma once

#include <functional>
#include <limits>
#include <vector>

#include "platform/tween.h"

namespace ww {

class Animator;

// Timeline rules:
// - a tween's place is where it is added plus its own delay; it lasts all its loops (one when
//   endless); it reads its start value when the timeline first reaches it;
// - calls and tween completions run when the timeline passes them going forwards, in time order
//   even within one long frame, at most once per loop of the sequence; going backwards (Yoyo)
//   is silent;
// - each Restart loop first rewinds every tween to its start value; each Incremental loop adds
//   to every value what the loop before changed it by;
// - the sequence's ease bends its whole timeline;
// - set a tween up before adding it; once the sequence has started, additions are ignored, as
//   are tweens that have started or already belong to a sequence.
// Made by the Animator, which owns it; a reference stays valid until the next Tick.
class AnimSequence final : public AnimationSettings<AnimSequence> {
public:
    // Building: after everything so far, together with the last added, or at a time.
    AnimSequence& Append(Tween& tween);
    AnimSequence& Join(Tween& tween);
    AnimSequence& Insert(float at, Tween& tween);
    AnimSequence& AppendInterval(float seconds);
    AnimSequence& AppendCallback(std::function<void()> call);

private:
    friend class Animator;

    struct Item {
        Tween* tween;
        double start;
        Tween::Values step{};  // what one Incremental loop adds to the tween's values
    };

    AnimSequence(AnimId id, const Node& owner, const FrameClock& clock, Animator& animator);

    void Advance(const FrameClock& clock) override;
    void Complete() override;
    void Stop() override;

    AnimSequence& Place(double at, Tween& tween);
    void Begin();
    // Moves the timeline to `to` within the current loop; false when a callback stopped the
    // sequence on the way.
    bool SweepTo(double to);
    // The first start or end of a tween after `from` and before `to`, else `to`.
    double NextEdge(double from, double to) const;
    void NextLoop();
    // Puts every tween where loop `loop` ends, silently.
    void Settle(std::int64_t loop);
    void SetLoop(std::int64_t loop);
    // What one loop changes, per value: from where the first tween driving a node field starts
    // to where the last one ends.
    void MeasureSteps();
    double LoopEnd(std::int64_t loop) const;
    Tween::Values Shift(const Item& item) const;
    void StopChildren();

    // A timeline position before anything, where a loop that starts afresh begins.
    static constexpr double kBeforeStart = -std::numeric_limits<double>::infinity();

    Animator& animator_;
    std::vector<Item> items_;
    double lastStart_ = 0;  // where the last addition went, for Join
    std::int64_t loop_ = 0;
    double position_ = kBeforeStart;
    bool completing_ = false;
};

}  // namespace ww

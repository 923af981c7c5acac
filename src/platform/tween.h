// Value animations. Animation holds what tweens and sequences share: an owner node, timing,
// loops, easing and callbacks. A Tween drives one value (a node's position, scale, rotation or
// colour, or any float) from the value it finds when it starts to an end value.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/anim_waiter.h"
#include "platform/easing.h"
#include "platform/frame_clock.h"
#include "platform/node.h"

namespace ww {

// What a loop after the first does: start over, play backwards, or carry on from where the
// previous loop ended (adding the change once more).
enum class LoopType { Restart, Yoyo, Incremental };

class Animation {
public:
    virtual ~Animation() = default;
    Animation(const Animation&) = delete;
    Animation& operator=(const Animation&) = delete;

    AnimId Id() const { return id_; }

protected:
    friend class Animator;
    friend class AnimSequence;

    // Frame times summed from float steps land a hair short of the moment they mean.
    static constexpr double kEpsilon = 1e-6;

    // Where a moment of elapsed time falls: how many loop ends it has reached, which loop it
    // shows and how far into it (0..1), and whether it is past the end of the last loop.
    struct Cursor {
        std::int64_t reached;
        std::int64_t loop;
        double share;
        bool finished;
    };

    Animation(AnimId id, const Node& owner, const FrameClock& clock, double seconds);

    // Called by the animator once per Tick for animations that are not in a sequence.
    virtual void Advance(const FrameClock& clock) = 0;
    // Jumps to the end of the last loop (of the current one when endless) and runs OnComplete.
    virtual void Complete() = 0;
    // Stops without callbacks.
    virtual void Stop() { alive_ = false; }

    bool OwnerGone() const { return life_.expired(); }
    // Seconds since the end of the delay, in the clock this animation follows.
    double Elapsed(const FrameClock& clock) const;
    // Loop count, -1 for endless; an animation of no length plays once.
    std::int64_t Loops() const { return duration_ > 0 ? loops_ : 1; }
    // Length of all loops; one loop when endless.
    double Span() const {
        return Loops() > 0 ? duration_ * static_cast<double>(Loops()) : duration_;
    }
    Cursor Locate(double t) const;
    // Eased share of a loop, played backwards on odd Yoyo loops.
    double Shape(std::int64_t loop, double share) const;
    // OnComplete, then the flows awaiting this animation go on, told it completed.
    void RunComplete();
    // The flows awaiting this animation go on now, told how it ended; rethrows the first
    // exception that escapes them once all have gone on.
    void WakeWaiters(bool completed);

    AnimId id_;
    const Node* owner_;
    std::weak_ptr<const bool> life_;
    double duration_;
    double delay_ = 0;
    std::int64_t loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_ = Ease::Linear;
    bool realTime_ = false;
    std::function<void()> onComplete_;
    std::function<void()> onStepComplete_;
    std::vector<std::shared_ptr<AnimWaiter>> waiters_;  // flows awaiting its end
    double bornGameTime_;
    double bornRealTime_;
    bool started_ = false;
    bool alive_ = true;
    // The sequence that drives this animation, if any.
    const Animation* parent_ = nullptr;
};

// The settings tweens and sequences share, returning the concrete type for chaining.
template <class Self>
class AnimationSettings : public Animation {
public:
    Self& SetEase(Ease ease) { return Set(ease_, ease); }
    Self& SetDelay(float seconds) { return Set(delay_, seconds > 0 ? double{seconds} : 0.0); }
    // `count` -1 (or any negative) for endless; 0 counts as 1.
    Self& SetLoops(int count, LoopType type = LoopType::Restart) {
        loopType_ = type;
        return Set(loops_, count < 0 ? std::int64_t{-1} : std::int64_t{count > 1 ? count : 1});
    }
    // Real-time animations follow unscaled time, so they run on while the game is slowed or
    // paused. Ignored inside a sequence, which keeps its own time.
    Self& SetRealTime(bool realTime = true) { return Set(realTime_, realTime); }
    // After the last loop (or Complete); not when killed or when the owner goes away.
    Self& OnComplete(std::function<void()> call) { return Set(onComplete_, std::move(call)); }
    // After every loop, the last one included, before OnComplete.
    Self& OnStepComplete(std::function<void()> call) {
        return Set(onStepComplete_, std::move(call));
    }

protected:
    using Animation::Animation;

private:
    template <class T, class V>
    Self& Set(T& field, V&& value) {
        field = std::forward<V>(value);
        return static_cast<Self&>(*this);
    }
};

// Made by the Animator, which owns it; a reference stays valid until the next Tick.
class Tween final : public AnimationSettings<Tween> {
public:
    static constexpr Ease kDefaultEase = Ease::OutQuad;

    // The end value becomes an offset from the start value.
    Tween& SetRelative(bool relative = true) {
        relative_ = relative;
        return *this;
    }

private:
    friend class Animator;
    friend class AnimSequence;

    using Values = std::array<float, 4>;
    // The node fields a tween drives, up to four; null for the unused ones.
    using Slots = std::array<float*, 4>;

    Tween(AnimId id, const Node& owner, const FrameClock& clock, double seconds, Slots slots,
          Values end);

    void Advance(const FrameClock& clock) override;
    void Complete() override;

    // Playing inside a sequence: runs from elapsed time `from` to `to` of this tween with the
    // callbacks on the way (each completion once per `sequenceLoop`); `shift` is added to the
    // values, for sequences that loop incrementally.
    void Play(double from, double to, const Values& shift, std::int64_t sequenceLoop);
    // Shows elapsed time `at` (before the start when negative) without callbacks.
    void Seek(double at, const Values& shift, std::int64_t sequenceLoop);
    // Which of the values is the node field `slot`, or -1.
    int SlotIndex(const float* slot) const;
    // Value `i` where the last loop ends, before any shift.
    float FinalValue(std::size_t i) const;

    bool Ready();
    void Begin();
    double Progress(std::int64_t loop, double share) const;
    double ValueAt(std::size_t i, double progress) const;
    void Show(const Cursor& cursor);
    void Write(double progress);
    // Step callbacks for loop ends after the first `fromReached` up to `toReached`.
    void RunCallbacks(std::int64_t fromReached, std::int64_t toReached,
                      std::int64_t sequenceLoop);

    Slots slots_;
    bool relative_ = false;
    Values end_;
    Values from_{};
    Values to_{};
    std::function<float()> get_;  // for a float tween, in place of the first slot
    std::function<void(float)> set_;
    std::int64_t reached_ = 0;  // loop ends reached as of the last Advance
    Values shift_{};            // what a sequence adds to the values
    std::int64_t sequenceLoop_ = 0;
    std::int64_t completedIn_ = -1;  // the sequence loop in which it last completed
};

}  // namespace ww

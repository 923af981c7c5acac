#include "platform/tween.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace ww {

// Animation: timing shared by tweens and sequences.

Animation::Animation(AnimId id, const Node& owner, const FrameClock& clock, double seconds)
    : id_(id),
      owner_(&owner),
      life_(owner.LifeToken()),
      duration_(std::max(0.0, seconds)),
      bornGameTime_(clock.Time()),
      bornRealTime_(clock.UnscaledTime()) {}

double Animation::Elapsed(const FrameClock& clock) const {
    const double elapsed =
        realTime_ ? clock.UnscaledTime() - bornRealTime_ : clock.Time() - bornGameTime_;
    return elapsed - delay_;
}

// With duration 0.5 and three loops, t = 1.2 gives loopsPassed 2.4: two loop ends reached, loop 2
// shown at share 0.4. From t = 1.5 on, the cursor stays on loop 2 at share 1 instead of opening a
// fourth loop.
Animation::Cursor Animation::Locate(double t) const {
    const std::int64_t loops = Loops();
    if (duration_ <= 0) return t < -kEpsilon ? Cursor{0, 0, 0, false} : Cursor{1, 0, 1, true};
    const double loopsPassed = std::max(t, 0.0) / duration_;
    auto reached = static_cast<std::int64_t>(loopsPassed);  // not negative: truncation floors
    if (static_cast<double>(reached + 1) * duration_ - t <= kEpsilon) ++reached;  // a hair short
    if (loops > 0 && reached >= loops) return {loops, loops - 1, 1, true};
    // Rounding up a hair early can make the difference slightly negative, hence the floor at 0.
    return {reached, reached, std::max(0.0, loopsPassed - static_cast<double>(reached)), false};
}

double Animation::Shape(std::int64_t loop, double share) const {
    // The share is flipped before easing, so a backward loop retraces the forward curve exactly.
    if (loopType_ == LoopType::Yoyo && loop % 2 != 0) share = 1 - share;
    // Linear stays in double, so that long timelines keep their precision.
    if (ease_ == Ease::Linear) return std::clamp(share, 0.0, 1.0);
    return Evaluate(ease_, static_cast<float>(share));
}

void Animation::RunComplete() {
    if (onComplete_) onComplete_();
    WakeWaiters(true);
}

void Animation::WakeWaiters(bool completed) {
    // Taken first: a flow that goes on may await this animation again.
    const std::vector<std::shared_ptr<AnimWaiter>> waiters = std::exchange(waiters_, {});
    std::exception_ptr first;
    for (const std::shared_ptr<AnimWaiter>& waiter : waiters) {
        const std::function<void()> wake = std::exchange(waiter->wake, nullptr);
        if (!wake) continue;  // its flow has stopped
        waiter->completed = completed;
        try {
            wake();
        } catch (...) {
            if (!first) first = std::current_exception();
        }
    }
    if (first) std::rethrow_exception(first);
}

// Tween.

Tween::Tween(AnimId id, const Node& owner, const FrameClock& clock, double seconds, Slots slots,
             Values end)
    : AnimationSettings(id, owner, clock, seconds), slots_(slots), end_(end) {
    ease_ = kDefaultEase;
}

void Tween::Advance(const FrameClock& clock) {
    if (OwnerGone()) return Stop();
    const double t = Elapsed(clock);
    // Nothing is captured or written during the delay, so the start value is the one found when
    // the delay ends.
    if (t < -kEpsilon) return;
    if (!started_) Begin();
    const Cursor cursor = Locate(t);
    Show(cursor);
    if (cursor.reached != reached_) {
        // reached_ is updated before the callbacks run. A long frame that passes several loop ends
        // reports each of them.
        RunCallbacks(std::exchange(reached_, cursor.reached), cursor.reached, 0);
    }
}

void Tween::Complete() {
    if (!started_) Begin();
    alive_ = false;
    // Inside a sequence it may have completed in this loop already; once is enough.
    if (parent_ && completedIn_ == sequenceLoop_) return;
    Write(Progress(Loops() > 0 ? Loops() - 1 : reached_, 1));
    RunComplete();
}

void Tween::Play(double from, double to, const Values& shift, std::int64_t sequenceLoop) {
    Seek(to, shift, sequenceLoop);
    // Seek may have stopped the tween because its owner is gone, so alive_ is checked again.
    if (alive_) RunCallbacks(Locate(from).reached, Locate(to).reached, sequenceLoop);
}

void Tween::Seek(double at, const Values& shift, std::int64_t sequenceLoop) {
    if (!Ready()) return;
    shift_ = shift;
    sequenceLoop_ = sequenceLoop;
    Show(Locate(at));
}

// Whether a tween inside a sequence may be driven; starts it when it has not started yet.
bool Tween::Ready() {
    if (!alive_) return false;
    if (OwnerGone()) {
        Stop();
        return false;
    }
    if (!started_) Begin();
    return true;
}

void Tween::Begin() {
    started_ = true;
    for (std::size_t i = 0; i < slots_.size(); ++i) from_[i] = slots_[i] ? *slots_[i] : 0;
    if (get_) from_[0] = get_();
    // A relative tween starting at 10 with end value 5 runs to 15.
    for (std::size_t i = 0; i < to_.size(); ++i) to_[i] = relative_ ? from_[i] + end_[i] : end_[i];
}

double Tween::Progress(std::int64_t loop, double share) const {
    const double shape = Shape(loop, share);
    // Progress may pass 1: an incremental linear tween from 0 to 10, halfway through loop 2, has
    // progress 2.5 and shows 25.
    return loopType_ == LoopType::Incremental ? static_cast<double>(loop) + shape : shape;
}

void Tween::Show(const Cursor& cursor) { Write(Progress(cursor.loop, cursor.share)); }

int Tween::SlotIndex(const float* slot) const {
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        if (slots_[i] == slot) return static_cast<int>(i);
    }
    return -1;
}

float Tween::FinalValue(std::size_t i) const {
    // The last loop's shape matters: a two-loop Yoyo ends back at its start value. Begin must have
    // run, as it fills both ends.
    return static_cast<float>(ValueAt(i, Progress(Loops() - 1, 1)));
}

// Weighting both ends lands exactly on them at 0 and 1.
double Tween::ValueAt(std::size_t i, double progress) const {
    return from_[i] * (1 - progress) + to_[i] * progress;
}

void Tween::Write(double progress) {
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        if (slots_[i]) *slots_[i] = static_cast<float>(ValueAt(i, progress) + shift_[i]);
    }
    if (set_) set_(static_cast<float>(ValueAt(0, progress) + shift_[0]));
}

// The last loop end also completes. A callback that kills the tween stops the rest.
void Tween::RunCallbacks(std::int64_t fromReached, std::int64_t toReached,
                         std::int64_t sequenceLoop) {
    const std::int64_t loops = Loops();
    for (std::int64_t i = fromReached + 1; i <= toReached; ++i) {
        const bool final = loops > 0 && i == loops;
        if (final) {
            if (!parent_) alive_ = false;  // finished: a kill from its own callback does nothing
            else if (completedIn_ == sequenceLoop) return;
            completedIn_ = sequenceLoop;
        }
        if (onStepComplete_) onStepComplete_();
        if (final) {
            RunComplete();
            return;
        }
        if (!alive_) return;
    }
}

}  // namespace ww

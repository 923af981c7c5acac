#include "platform/tween.h"

#include <algorithm>
#include <cmath>
#include <limits>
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

std::int64_t Animation::LoopsReached(double t) const {
    if (t < -kEpsilon) return 0;
    if (duration_ <= 0) return 1;
    const double reached = std::floor((t + kEpsilon) / duration_);
    const std::int64_t loops = Loops();
    if (loops > 0 && reached >= static_cast<double>(loops)) return loops;
    return static_cast<std::int64_t>(reached);
}

Animation::Cursor Animation::Locate(double t) const {
    const std::int64_t reached = LoopsReached(t);
    const std::int64_t loops = Loops();
    if (loops > 0 && reached >= loops) return {loops - 1, duration_, true};
    return {reached, std::max(0.0, t - static_cast<double>(reached) * duration_), false};
}

double Animation::Shape(std::int64_t loop, double local) const {
    double share = duration_ > 0 ? local / duration_ : 1;
    if (loopType_ == LoopType::Yoyo && loop % 2 != 0) share = 1 - share;
    // Linear stays in double, so that long timelines keep their precision.
    if (ease_ == Ease::Linear) return std::clamp(share, 0.0, 1.0);
    return Evaluate(ease_, static_cast<float>(share));
}

// Tween.

Tween::Tween(AnimId id, const Node& owner, const FrameClock& clock, double seconds, Node* target,
             Property property, unsigned mask, Values end)
    : AnimationSettings(id, owner, clock, seconds),
      target_(target),
      property_(property),
      mask_(mask),
      end_(end),
      elapsed_(-std::numeric_limits<double>::infinity()) {
    ease_ = kDefaultEase;
}

void Tween::Advance(const FrameClock& clock) {
    if (OwnerGone()) {
        alive_ = false;
        return;
    }
    const double t = Elapsed(clock);
    if (t < -kEpsilon) return;
    if (!started_) Begin();
    Show(std::max(t, 0.0));
    RunCallbacks(std::exchange(elapsed_, t), t, 0);
}

void Tween::Complete() {
    if (!started_) Begin();
    alive_ = false;
    // Inside a sequence it may have completed in this loop already; once is enough.
    if (parent_ && completedIn_ == sequenceLoop_) return;
    const std::int64_t loop = Loops() > 0 ? Loops() - 1 : LoopsReached(elapsed_);
    Write(Progress(loop, duration_));
    if (onComplete_) onComplete_();
}

void Tween::Play(double from, double to, double offset, std::int64_t sequenceLoop) {
    Seek(to, offset, sequenceLoop);
    if (alive_) RunCallbacks(from, to, sequenceLoop);
}

void Tween::Seek(double at, double offset, std::int64_t sequenceLoop) {
    if (!Ready()) return;
    offset_ = offset;
    sequenceLoop_ = sequenceLoop;
    Show(at);
}

// Whether a tween inside a sequence may be driven; starts it when it has not started yet.
bool Tween::Ready() {
    if (!alive_) return false;
    if (OwnerGone()) {
        alive_ = false;
        return false;
    }
    if (!started_) Begin();
    return true;
}

void Tween::Begin() {
    started_ = true;
    from_ = Read();
    for (std::size_t i = 0; i < to_.size(); ++i) to_[i] = relative_ ? from_[i] + end_[i] : end_[i];
}

double Tween::Progress(std::int64_t loop, double local) const {
    const double shape = Shape(loop, local);
    return loopType_ == LoopType::Incremental ? static_cast<double>(loop) + shape : shape;
}

void Tween::Show(double at) {
    if (at < 0) return Write(0);
    const Cursor cursor = Locate(at);
    Write(Progress(cursor.loop, cursor.local));
}

void Tween::Write(double progress) {
    const double p = progress + offset_;
    // Weighting both ends lands exactly on them at 0 and 1.
    const auto value = [&](std::size_t i) {
        return static_cast<float>(from_[i] * (1 - p) + to_[i] * p);
    };
    const auto put = [&](float& slot, std::size_t i) {
        if (mask_ & (1u << i)) slot = value(i);
    };
    switch (property_) {
    case Property::Position:
        put(target_->localPosition.x, 0);
        put(target_->localPosition.y, 1);
        put(target_->localPosition.z, 2);
        break;
    case Property::Scale:
        put(target_->localScale.x, 0);
        put(target_->localScale.y, 1);
        break;
    case Property::Rotation: put(target_->localRotationDeg, 0); break;
    case Property::Color:
        put(target_->color.r, 0);
        put(target_->color.g, 1);
        put(target_->color.b, 2);
        put(target_->color.a, 3);
        break;
    case Property::Float: set_(value(0)); break;
    case Property::None: break;
    }
}

Tween::Values Tween::Read() const {
    switch (property_) {
    case Property::Position:
        return {target_->localPosition.x, target_->localPosition.y, target_->localPosition.z, 0};
    case Property::Scale: return {target_->localScale.x, target_->localScale.y, 0, 0};
    case Property::Rotation: return {target_->localRotationDeg, 0, 0, 0};
    case Property::Color:
        return {target_->color.r, target_->color.g, target_->color.b, target_->color.a};
    case Property::Float: return {get_(), 0, 0, 0};
    case Property::None: break;
    }
    return {};
}

// Step callbacks for each loop end passed in (from, to]; the last one also completes. A
// callback that kills the tween stops the rest.
void Tween::RunCallbacks(double from, double to, std::int64_t sequenceLoop) {
    const std::int64_t loops = Loops();
    for (std::int64_t i = LoopsReached(from) + 1, last = LoopsReached(to); i <= last; ++i) {
        const bool final = loops > 0 && i == loops;
        if (final) {
            if (!parent_) alive_ = false;  // finished: a kill from its own callback does nothing
            else if (completedIn_ == sequenceLoop) return;
            completedIn_ = sequenceLoop;
        }
        if (onStepComplete_) onStepComplete_();
        if (final) {
            if (onComplete_) onComplete_();
            return;
        }
        if (!alive_) return;
    }
}

}  // namespace ww

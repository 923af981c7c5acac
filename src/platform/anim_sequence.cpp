/*
 * Plays a group of tweens on one shared timeline. Building gives each tween a start and stretches
 * the duration; the first Advance past the delay, or Complete, sorts the items and closes the
 * sequence to further building. From then on Advance turns the clock into a loop and a position,
 * and sweeps the tweens there from position_, finishing each loop it crosses. Callbacks run during
 * a sweep may stop the sequence, so alive_ is checked again before going on.
 */
#include "platform/anim_sequence.h"

#include <algorithm>

#include "platform/animator.h"

namespace ww {

AnimSequence::AnimSequence(AnimId id, const Node& owner, const FrameClock& clock,
                           Animator& animator)
    : AnimationSettings(id, owner, clock, 0), animator_(animator) {}

// Building.

AnimSequence& AnimSequence::Append(Tween& tween) { return Place(duration_, tween); }

// Starts with the item placed last, leaving out that item's own delay. After appending lengths 2
// and 1, the second starts at 2, and so does a tween joined next.
AnimSequence& AnimSequence::Join(Tween& tween) { return Place(lastStart_, tween); }

AnimSequence& AnimSequence::Insert(float at, Tween& tween) {
    return Place(std::max(0.0, double{at}), tween);
}

AnimSequence& AnimSequence::AppendInterval(float seconds) {
    if (!started_) {
        // A Join after the interval lines up with the start of the pause, while an Append goes
        // after it.
        lastStart_ = duration_;
        duration_ += std::max(0.0, double{seconds});
    }
    return *this;
}

AnimSequence& AnimSequence::AppendCallback(std::function<void()> call) {
    // Checked before Delay, which would otherwise supply a tween that Place then refuses.
    if (started_) return *this;
    return Append(animator_.Delay(*owner_, 0, std::move(call)));
}

AnimSequence& AnimSequence::Place(double at, Tween& tween) {
    // A tween that has started, has a parent or is stopped is ignored without notice, so it is
    // never driven from two timelines.
    if (started_ || tween.started_ || tween.parent_ || !tween.alive_) return *this;
    if (tween.loops_ < 0) tween.loops_ = 1;
    tween.parent_ = this;
    lastStart_ = at;
    // The delay moves the item but not lastStart_: placed at 2 with delay 0.5 and span 1, it
    // starts at 2.5 and the duration becomes at least 3.5.
    items_.push_back({&tween, at + tween.delay_});
    duration_ = std::max(duration_, items_.back().start + tween.Span());
    return *this;
}

// Playing.

void AnimSequence::Begin() {
    started_ = true;
    // Stable, so tweens with equal starts keep the order they were placed in, which decides the
    // one that wins on a shared value.
    std::stable_sort(items_.begin(), items_.end(),
                     [](const Item& a, const Item& b) { return a.start < b.start; });
}

void AnimSequence::Advance(const FrameClock& clock) {
    if (OwnerGone()) return Stop();
    const double t = Elapsed(clock);
    if (t < -kEpsilon) return;
    if (!started_) Begin();
    const Cursor at = Locate(t);
    // A long frame may cross several loops. Each is swept to its end and reported in turn, so none
    // is skipped; the last loop is reported further down instead.
    while (loop_ < at.loop) {
        if (!SweepTo(LoopEnd(loop_))) return;
        if (onStepComplete_) {
            onStepComplete_();
            if (!alive_) return;
        }
        NextLoop();
    }
    const double position = std::clamp(duration_ * Shape(at.loop, at.share), 0.0, duration_);
    if (!SweepTo(position) || !at.finished) return;
    // Stopped first, so the final callbacks find the sequence over and its tweens released.
    Stop();
    if (onStepComplete_) onStepComplete_();
    RunComplete();
}

void AnimSequence::Complete() {
    if (!started_) Begin();
    alive_ = false;
    // alive_ is already false here, and this flag keeps SweepTo from taking that as a stop. With 5
    // loops and loop_ at 1, loop 1 is swept to its end, then Settle jumps to loop 4 without
    // playing 2 and 3.
    completing_ = true;
    SweepTo(LoopEnd(loop_));
    if (Loops() > 0 && loop_ != Loops() - 1) Settle(Loops() - 1);
    completing_ = false;
    StopChildren();
    RunComplete();
}

void AnimSequence::Stop() {
    alive_ = false;
    StopChildren();
}

// Forwards, tweens whose span meets (position_, to] play in timeline order, so that of two
// tweens on one value the later one wins; the sweep stops at every start and end on the way,
// so that callbacks run in time order. Backwards, tweens are shown in reverse order.
bool AnimSequence::SweepTo(double to) {
    if (to < position_) {
        for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
            // Only items overlapping the stretch are moved. Going from 3 back to 1, an item
            // spanning 2 to 4 is sought at -1, before its start, and one spanning 0 to 1 is left
            // alone.
            if (it->start >= position_ || it->start + it->tween->Span() <= to) continue;
            it->tween->Seek(to - it->start, Shift(*it), loop_);
        }
        position_ = to;
        return true;
    }
    while (true) {
        const double from = position_;
        const double step = NextEdge(from, to);
        for (const Item& item : items_) {
            const double end = item.start + item.tween->Span();
            // An item starting at step is included and one ending at from is left out, so a
            // zero-length item plays once. With spans 0 to 1 and 1 to 3, a sweep from 0.5 to 2
            // stops at 1, then plays only the second item.
            if (item.start > step + kEpsilon || end - kEpsilon <= from) continue;
            item.tween->Play(from - item.start, std::max(0.0, step - item.start), Shift(item),
                             loop_);
            if (!alive_ && !completing_) return false;
        }
        position_ = step;
        if (step >= to) return true;
    }
}

double AnimSequence::NextEdge(double from, double to) const {
    double next = to;
    for (const Item& item : items_) {
        for (const double edge : {item.start, item.start + item.tween->Span()}) {
            // An edge must lie beyond from by more than kEpsilon, so each step moves forward and
            // the sweep ends.
            if (edge > from + kEpsilon && edge < next - kEpsilon) next = edge;
        }
    }
    return next;
}

void AnimSequence::NextLoop() {
    SetLoop(loop_ + 1);
    // Sweeping back puts the start values on show again; otherwise a tween that begins late would
    // keep its end value until its turn.
    if (loopType_ == LoopType::Restart) SweepTo(0);
    // A Yoyo loop that plays backwards goes on from the end; every other loop starts afresh.
    if (loopType_ != LoopType::Yoyo || loop_ % 2 == 0) position_ = kBeforeStart;
}

void AnimSequence::Settle(std::int64_t loop) {
    SetLoop(loop);
    position_ = LoopEnd(loop);
    // Seeks in timeline order at the far end and in reverse at the start, so overlapping tweens
    // leave the value that belongs to that end.
    if (position_ > 0) {
        for (const Item& item : items_) {
            item.tween->Seek(position_ - item.start, Shift(item), loop_);
        }
    } else {
        for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
            it->tween->Seek(kBeforeStart, Shift(*it), loop_);
        }
    }
}

// The steps are measured once the first loop is over, when every tween has its start value.
void AnimSequence::SetLoop(std::int64_t loop) {
    if (loopType_ == LoopType::Incremental && loop_ == 0 && loop > 0) MeasureSteps();
    loop_ = loop;
}

// Tweens sharing a slot share one step, the last final value minus the first start value. If one
// moves x from 0 to 10 and the next from 10 to 30, both step by 30, and the second loop runs from
// 30 to 60.
void AnimSequence::MeasureSteps() {
    const auto first = [this](const float* slot) {
        for (const Item& item : items_) {
            const int i = item.tween->started_ ? item.tween->SlotIndex(slot) : -1;
            if (i >= 0) return item.tween->from_[static_cast<std::size_t>(i)];
        }
        return 0.0f;
    };
    const auto last = [this](const float* slot) {
        for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
            const int i = it->tween->started_ ? it->tween->SlotIndex(slot) : -1;
            if (i >= 0) return it->tween->FinalValue(static_cast<std::size_t>(i));
        }
        return 0.0f;
    };
    for (Item& item : items_) {
        const Tween& tween = *item.tween;
        if (!tween.started_) continue;
        for (std::size_t i = 0; i < item.step.size(); ++i) {
            if (tween.slots_[i]) item.step[i] = last(tween.slots_[i]) - first(tween.slots_[i]);
        }
        // A float tween's value is known only to its setter: it steps by its own change.
        if (tween.set_) item.step[0] = tween.FinalValue(0) - tween.from_[0];
    }
}

double AnimSequence::LoopEnd(std::int64_t loop) const {
    return loopType_ == LoopType::Yoyo && loop % 2 != 0 ? 0 : duration_;
}

Tween::Values AnimSequence::Shift(const Item& item) const {
    Tween::Values shift{};
    if (loopType_ != LoopType::Incremental) return shift;
    for (std::size_t i = 0; i < shift.size(); ++i) {
        // Multiplied from the loop number rather than added up loop by loop, so rounding errors do
        // not build up.
        shift[i] = static_cast<float>(static_cast<double>(loop_) * item.step[i]);
    }
    return shift;
}

void AnimSequence::StopChildren() {
    for (const Item& item : items_) {
        // Clearing alive_ as well as the parent means Place refuses a released tween.
        item.tween->alive_ = false;
        item.tween->parent_ = nullptr;
    }
}

}  // namespace ww

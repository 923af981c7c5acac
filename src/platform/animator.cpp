#include "platform/animator.h"

#include <algorithm>

namespace ww {

void Animator::Tick() {
    // Animations made by callbacks wait for the next Tick, so a chain of instant ones cannot
    // spin within a frame.
    const std::size_t count = animations_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Animation& animation = *animations_[i];
        if (animation.alive_ && !animation.parent_) animation.Advance(clock_);
    }
    // Flows awaiting an animation that ended without completing go on here, after the kill
    // and never inside it. By index: they may make animations.
    for (std::size_t i = 0; i < animations_.size(); ++i) {
        Animation& animation = *animations_[i];
        if (!animation.waiters_.empty() && (!animation.alive_ || animation.OwnerGone()))
            animation.WakeWaiters(false);
    }
    // Tweens a live sequence still refers to stay until it ends; animations killed by the
    // flows that went on above stay until their own flows have gone on, in the next Tick.
    std::erase_if(animations_, [this](const std::unique_ptr<Animation>& animation) {
        if (animation->alive_ || animation->parent_ || !animation->waiters_.empty()) return false;
        auto [first, last] = byOwner_.equal_range(animation->owner_);
        for (auto it = first; it != last; ++it)
            if (it->second == animation.get()) {
                byOwner_.erase(it);
                break;
            }
        return true;
    });
}

// Making.

Tween& Animator::Make(const Node& owner, Tween::Slots slots, Tween::Values end, float seconds) {
    return Keep(
        std::unique_ptr<Tween>(new Tween(nextId_++, owner, clock_, seconds, slots, end)));
}

Tween& Animator::Move(Node& node, Vec3 to, float seconds) {
    Vec3& p = node.localPosition;
    // The tween gets the addresses of the node's fields, with null for an unused slot, and writes
    // to them directly.
    return Make(node, {&p.x, &p.y, &p.z, nullptr}, {to.x, to.y, to.z, 0}, seconds);
}

Tween& Animator::MoveX(Node& node, float x, float seconds) {
    // Drives x alone, so a MoveY can run beside it, whereas Move drives all three coordinates.
    return Make(node, {&node.localPosition.x}, {x}, seconds);
}

Tween& Animator::MoveY(Node& node, float y, float seconds) {
    return Make(node, {&node.localPosition.y}, {y}, seconds);
}

Tween& Animator::Scale(Node& node, Vec2 to, float seconds) {
    return Make(node, {&node.localScale.x, &node.localScale.y}, {to.x, to.y}, seconds);
}

Tween& Animator::Scale(Node& node, float uniform, float seconds) {
    return Scale(node, Vec2{uniform, uniform}, seconds);
}

Tween& Animator::ScaleY(Node& node, float y, float seconds) {
    return Make(node, {&node.localScale.y}, {y}, seconds);
}

Tween& Animator::Rotate(Node& node, float toDeg, float seconds) {
    return Make(node, {&node.localRotationDeg}, {toDeg}, seconds);
}

Tween& Animator::Fade(Node& node, float alpha, float seconds) {
    return Make(node, {&node.color.a}, {alpha}, seconds);
}

Tween& Animator::ColorTo(Node& node, Color to, float seconds) {
    Color& c = node.color;
    // Alpha is among the slots, so a Fade on the same node at the same time drives the same value.
    return Make(node, {&c.r, &c.g, &c.b, &c.a}, {to.r, to.g, to.b, to.a}, seconds);
}

Tween& Animator::Float(const Node& owner, std::function<float()> get,
                       std::function<void(float)> set, float to, float seconds) {
    // There is no field to point at, so the slots stay empty; the target sits in component 0 and
    // the value is reached through get and set.
    Tween& tween = Make(owner, {}, {to}, seconds);
    tween.get_ = std::move(get);
    tween.set_ = std::move(set);
    return tween;
}

Tween& Animator::Delay(const Node& owner, float seconds, std::function<void()> call) {
    // A tween that drives nothing: its length is the wait and its completion is the call.
    return Make(owner, {}, {}, seconds).OnComplete(std::move(call));
}

AnimSequence& Animator::Sequence(const Node& owner) {
    // The AnimSequence constructor is private and open to Animator as a friend, so
    // std::make_unique could not call it.
    return Keep(std::unique_ptr<AnimSequence>(new AnimSequence(nextId_++, owner, clock_, *this)));
}

// Stopping.

bool Animator::Kill(AnimId id, bool complete) {
    Animation* animation = Find(id);
    if (!animation || !animation->alive_ || animation->OwnerGone()) return false;
    End(*animation, complete);
    return true;
}

void Animator::KillAll(const Node& node, bool complete) {
    // Only what exists now, in the order it was made: what the completion callbacks make
    // survives. Nothing leaves the list before the next Tick, so the pointers hold.
    std::vector<Animation*> owned;
    auto [first, last] = byOwner_.equal_range(&node);
    for (auto it = first; it != last; ++it) owned.push_back(it->second);
    std::sort(owned.begin(), owned.end(),
              [](const Animation* a, const Animation* b) { return a->id_ < b->id_; });
    for (Animation* animation : owned)
        if (animation->alive_) End(*animation, complete);
}

void Animator::End(Animation& animation, bool complete) {
    // An animation whose owner is gone must not touch it; another node may have its address.
    if (complete && !animation.OwnerGone()) {
        animation.Complete();
    } else {
        animation.Stop();
    }
}

bool Animator::IsPlaying(AnimId id) const {
    const Animation* animation = Find(id);
    return animation && animation->alive_ && !animation->OwnerGone();
}

int Animator::RunningCount() const {
    return static_cast<int>(std::count_if(
        animations_.begin(), animations_.end(), [](const std::unique_ptr<Animation>& animation) {
            // A sequence counts as one, however many tweens it holds.
            return animation->alive_ && !animation->parent_ && !animation->OwnerGone();
        }));
}

void Animator::Watch(AnimId id, std::shared_ptr<AnimWaiter> waiter) {
    if (Animation* animation = Find(id)) animation->waiters_.push_back(std::move(waiter));
}

Animation* Animator::Find(AnimId id) const {
    // Binary search needs ids in rising order: nextId_ only counts up and erasing keeps the order,
    // so new animations must go at the end. An id already erased gives null.
    const auto it = std::lower_bound(animations_.begin(), animations_.end(), id,
                                     [](const std::unique_ptr<Animation>& animation, AnimId key) {
                                         return animation->id_ < key;
                                     });
    return it != animations_.end() && (*it)->id_ == id ? it->get() : nullptr;
}

}  // namespace ww

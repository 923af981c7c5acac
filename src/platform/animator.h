// Runs the game's value animations: tweens of node position, scale, rotation and colour, tweens
// of any float, delayed calls and sequences of them. Every animation belongs to a node and dies
// with it. The front end calls Tick once a frame, after the clock's BeginFrame.
#pragma once

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/anim_sequence.h"
#include "platform/coroutine.h"
#include "platform/frame_clock.h"
#include "platform/math.h"
#include "platform/node.h"
#include "platform/tween.h"

namespace ww {

// Timing rules, in the clock's game time (unscaled time for real-time animations):
// - an animation made at time T with delay w reads its start value in the first Tick whose time
//   is at least T + w, and shows its end value, and runs OnComplete, in the first Tick whose time
//   is at least T + w + d for duration d (all loops), both less 1e-6 s;
// - one made before a frame's Tick is first advanced by that Tick; one made during a Tick (in a
//   callback) by the next;
// - animations advance in the order they were made, so the later of two on one value wins;
// - a node's animations stop silently in the first Tick after it is destroyed.
class Animator {
public:
    explicit Animator(const FrameClock& clock) : clock_(clock) {}
    Animator(const Animator&) = delete;
    Animator& operator=(const Animator&) = delete;

    void Tick();

    // Node tweens, to absolute values unless SetRelative; they belong to the node they move.
    Tween& Move(Node& node, Vec3 to, float seconds);
    Tween& MoveX(Node& node, float x, float seconds);
    Tween& MoveY(Node& node, float y, float seconds);
    Tween& Scale(Node& node, Vec2 to, float seconds);
    Tween& Scale(Node& node, float uniform, float seconds);
    Tween& ScaleY(Node& node, float y, float seconds);
    // Turns through the plain difference of angles, however large, with no wrapping.
    Tween& Rotate(Node& node, float toDeg, float seconds);
    Tween& Fade(Node& node, float alpha, float seconds);
    Tween& ColorTo(Node& node, Color to, float seconds);

    // Any float (a fill amount, a slider) through its getter and setter, owned by `owner`; both
    // must be callable while the owner lives.
    Tween& Float(const Node& owner, std::function<float()> get, std::function<void(float)> set,
                 float to, float seconds);
    // Calls `call` after `seconds`; it is the tween's completion callback.
    Tween& Delay(const Node& owner, float seconds, std::function<void()> call);
    AnimSequence& Sequence(const Node& owner);

    // Stopping. With `complete` an animation first jumps to its end value and runs OnComplete
    // (a sequence also runs what is left of its current loop). Killing a tween that plays in a
    // sequence takes it out of the sequence.
    bool Kill(AnimId id, bool complete = false);
    // Every animation that belongs to `node`, including its tweens inside other sequences.
    void KillAll(const Node& node, bool complete = false);
    // Waiting out its delay counts as playing; so does a tween whose sequence plays.
    bool IsPlaying(AnimId id) const;
    // Animations that are not in a sequence, a sequence counting once.
    int RunningCount() const;

    // Waiting in a Cor for an animation to end: `const bool completed = co_await Done(id);`
    // - when it completes, the flow goes on right after its OnComplete, in the same step (this
    //   Tick, or the Kill that completes it), before later animations advance, with true; a
    //   tween in a sequence completes when the sequence plays its end;
    // - when it is killed without completing or its node goes away, the flow goes on with false
    //   in the next Tick (the same frame's when that comes after the kill), never inside a kill;
    // - when it is not playing as the flow awaits it (it has ended, or there is no such id),
    //   the flow goes on at once, with false: true always means "completed while awaited";
    // - a flow stopped while it waits unhooks itself and the animation plays on;
    // - several flows may await one animation; they go on in the order they began to wait.
    // Flows still waiting when the animator goes away wait until they are stopped.
    AnimDone Done(AnimId id) { return {this, id}; }

private:
    friend struct Cor::AnimAwaiter;

    // Hooks a waiting flow onto a playing animation.
    void Watch(AnimId id, std::shared_ptr<AnimWaiter> waiter);
    Tween& Make(const Node& owner, Tween::Slots slots, Tween::Values end, float seconds);
    template <class T>
    T& Keep(std::unique_ptr<T> animation) {
        T& kept = *animation;
        byOwner_.emplace(kept.owner_, &kept);
        animations_.push_back(std::move(animation));
        return kept;
    }
    Animation* Find(AnimId id) const;
    static void End(Animation& animation, bool complete);

    const FrameClock& clock_;
    // In order of id, which is the order they were made.
    std::vector<std::unique_ptr<Animation>> animations_;
    // The same animations by owner, so stopping a node's few needs no walk through them all.
    std::unordered_multimap<const Node*, Animation*> byOwner_;
    AnimId nextId_ = 1;
};

}  // namespace ww

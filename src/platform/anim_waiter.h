// How a flow waits for an animation to end. A Cor co_awaits the AnimDone an Animator makes for
// an animation; the animation and the waiting flow share an AnimWaiter, so that either may go
// first: the animation wakes the flow when it ends, and a flow stopped mid-wait leaves only an
// emptied waiter behind.
#pragma once

#include <cstdint>
#include <functional>

namespace ww {

class Animator;

// A running animation's handle; ids are never reused, 0 names none.
using AnimId = std::uint64_t;

struct AnimWaiter {
    std::function<void()> wake;  // empty once used, or once the waiting flow has stopped
    bool completed = false;      // how the animation ended, for the flow to read
};

// What a Cor co_awaits to wait for an animation to end; see Animator::Done.
struct AnimDone {
    Animator* animator = nullptr;
    AnimId id = 0;
};

}  // namespace ww

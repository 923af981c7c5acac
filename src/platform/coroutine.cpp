/*
 * Parks a waiting flow with its sequencer and arranges what resumes it: the sequencer's own step,
 * an animation's end or a spawned flow's end.
 */
#include "platform/coroutine.h"

#include "platform/animator.h"
#include "platform/sequencer.h"

namespace ww {

void Cor::ParkAwaiter::await_suspend(Handle waiting) const noexcept {
    waiting.promise().sequencer->Park(waiting, request);
}

// When this is true the flow never parks, waiter stays null and the co_await gives false. Watch
// ignores an unknown id, so parking on one would never wake.
bool Cor::AnimAwaiter::await_ready() const {
    return !done.animator || !done.animator->IsPlaying(done.id);
}

void Cor::AnimAwaiter::await_suspend(Handle waiting) {
    Sequencer& sequencer = *waiting.promise().sequencer;
    const CorHandle cor = sequencer.ParkUntilWoken(waiting);
    waiter = std::make_shared<AnimWaiter>();
    waiter->wake = [&sequencer, cor] { sequencer.Wake(cor); };
    done.animator->Watch(done.id, waiter);
}

Cor::SpawnAwaiter::~SpawnAwaiter() {
    if (spawned.sequencer) spawned.sequencer->Stop({spawned.id});
}

bool Cor::SpawnAwaiter::await_ready() const {
    return !spawned.sequencer || !spawned.sequencer->IsRunning({spawned.id});
}

void Cor::SpawnAwaiter::await_suspend(Handle waiting) const {
    Sequencer& sequencer = *waiting.promise().sequencer;
    sequencer.WakeWhenEnded({spawned.id}, sequencer.ParkUntilWoken(waiting));
}

Cor Cor::PollCondition(const std::function<bool()>* condition, bool resumeWhen) {
    // WaitUntil passes true, so polling repeats while the condition gives false; WaitWhile passes
    // false.
    do co_await NextFrame{};
    while ((*condition)() != resumeWhen);
}

}  // namespace ww

/*
 * Suspends sequences by handing them to the sequencer in their promise, and builds condition waits
 * from repeated one-frame waits.
 */
#include "platform/coroutine.h"

#include "platform/sequencer.h"

namespace ww {

void Cor::ParkAwaiter::await_suspend(Handle waiting) const noexcept {
    waiting.promise().sequencer->Park(waiting, request);
}

Cor Cor::PollCondition(const std::function<bool()>* condition, bool resumeWhen) {
    do co_await NextFrame{};
    while ((*condition)() != resumeWhen);
}

}  // namespace ww

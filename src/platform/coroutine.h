// Timed sequences written as C++20 coroutines: a sequence returns `Cor` and co_awaits the wait
// values below, another Cor (which runs to its end as a nested sequence), another Cor run as
// a sequence of its own (Sequencer::Spawn) or the end of an animation (Animator::Done). A Sequencer runs them against the frame clock, so a flow reads
// top to bottom: wait 1 s, show the banner, slide it in, wait for the slide, ...
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "platform/anim_waiter.h"

namespace ww {

class Sequencer;

// The waits a sequencer keeps track of itself, every other wait is built from them; and waits
// that what is awaited ends itself (an animation), which no frame step ends.
enum class WaitKind : std::uint8_t { GameTime, RealTime, EndOfFrame, Woken };

// Waits are small immutable values: the deadline is kept with the waiting sequence, never in
// the wait, so one object (see YieldInstructionCache) can be awaited by many sequences.
template <WaitKind Kind>
class TimedWait {
public:
    constexpr explicit TimedWait(float seconds) : seconds_(seconds) {}
    constexpr float Seconds() const { return seconds_; }

private:
    float seconds_;
};

// Seconds of game time (scaled by the clock's time scale) / of real time (not scaled).
using WaitForSeconds = TimedWait<WaitKind::GameTime>;
using WaitForSecondsRealtime = TimedWait<WaitKind::RealTime>;

// Resumes in the next frame's Tick.
struct NextFrame {};
// Resumes in the sequencer's EndOfFrame, after the frame has been drawn.
struct WaitForEndOfFrame {};

// Waits while (or until) a condition holds. The condition is first checked in the next
// frame's Tick, then once in every Tick, and the sequence goes on in the Tick that sees it end;
// an exception from the condition is thrown at the co_await.
template <bool ResumeWhen>
class ConditionWait {
public:
    explicit ConditionWait(std::function<bool()> condition) : condition_(std::move(condition)) {}
    const std::function<bool()>& Condition() const { return condition_; }

private:
    std::function<bool()> condition_;
};

using WaitWhile = ConditionWait<false>;
using WaitUntil = ConditionWait<true>;

// What a sequence hands the sequencer when it parks.
struct WaitRequest {
    WaitKind kind = WaitKind::GameTime;
    float seconds = 0;
};

// A sequence started by Sequencer::Spawn, for the sequence that started it to co_await its end.
struct Spawned {
    Sequencer* sequencer = nullptr;
    std::uint64_t id = 0;
};

// The return type of a sequence. It owns the coroutine frame until a Sequencer starts it or
// a running sequence co_awaits it; it does not run before that.
class [[nodiscard]] Cor {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Cor() = default;
    Cor(Cor&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Cor& operator=(Cor&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~Cor() { Reset(); }

private:
    friend class Sequencer;
    friend class Animator;
    struct ParkAwaiter;
    struct NestedAwaiter;
    struct FinalAwaiter;
    struct AnimAwaiter;
    struct SpawnAwaiter;

    explicit Cor(Handle handle) : handle_(handle) {}
    // A condition wait is a small nested sequence that polls once a frame. It refers to the
    // awaited wait object, which outlives it: that object lives until the co_await completes.
    static Cor PollCondition(const std::function<bool()>* condition, bool resumeWhen);
    void Reset() {
        if (handle_) std::exchange(handle_, {}).destroy();
    }

    Handle handle_;
};

// Suspends the sequence and tells its sequencer what it waits for.
struct Cor::ParkAwaiter {
    WaitRequest request;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Handle waiting) const noexcept;
    void await_resume() const noexcept {}
};

// Runs a nested sequence to its end; the awaiting frame owns it, so stopping the parent
// destroys it too. An exception that escapes the nested body is rethrown in the parent.
struct Cor::NestedAwaiter {
    Cor nested;

    bool await_ready() const noexcept { return !nested.handle_; }
    std::coroutine_handle<> await_suspend(Handle parent) const noexcept;
    void await_resume() const;
};

// Waits for an animation to end and gives whether it completed (see Animator::Done). The
// sequence and the animation share the waiter: a sequence stopped mid-wait destroys this
// awaiter, which empties the waiter, so the animation's end touches nothing of it.
struct Cor::AnimAwaiter {
    AnimDone done;
    std::shared_ptr<AnimWaiter> waiter;  // made once the sequence parks

    ~AnimAwaiter() {
        if (waiter) waiter->wake = nullptr;
    }
    bool await_ready() const;
    void await_suspend(Handle waiting);
    bool await_resume() const noexcept { return waiter && waiter->completed; }
};

// Waits for a spawned sequence to end. A sequence stopped mid-wait destroys this awaiter,
// which stops the spawned one too.
struct Cor::SpawnAwaiter {
    Spawned spawned;

    ~SpawnAwaiter();
    bool await_ready() const;
    void await_suspend(Handle waiting) const;
    void await_resume() const noexcept {}
};

// A finished nested sequence hands control straight back to its parent.
struct Cor::FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle finished) const noexcept;
    void await_resume() const noexcept {}
};

struct Cor::promise_type {
    Sequencer* sequencer = nullptr;
    std::coroutine_handle<> parent;  // the frame awaiting this one, when nested
    std::exception_ptr error;        // what escaped the body, for the parent or the sequencer

    Cor get_return_object() { return Cor(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }

    // Only the engine's waits can be awaited, so the sequencer knows every suspension.
    template <WaitKind Kind>
    ParkAwaiter await_transform(const TimedWait<Kind>& wait) const noexcept {
        return {{Kind, wait.Seconds()}};
    }
    ParkAwaiter await_transform(NextFrame) const noexcept { return {{WaitKind::GameTime, 0}}; }
    ParkAwaiter await_transform(WaitForEndOfFrame) const noexcept {
        return {{WaitKind::EndOfFrame, 0}};
    }
    template <bool ResumeWhen>
    NestedAwaiter await_transform(const ConditionWait<ResumeWhen>& wait) const;
    NestedAwaiter await_transform(Cor&& nested) const noexcept { return {std::move(nested)}; }
    AnimAwaiter await_transform(AnimDone done) const noexcept { return {done, nullptr}; }
    SpawnAwaiter await_transform(Spawned spawned) const noexcept { return {spawned}; }
};

template <bool ResumeWhen>
Cor::NestedAwaiter Cor::promise_type::await_transform(
    const ConditionWait<ResumeWhen>& wait) const {
    return {PollCondition(&wait.Condition(), ResumeWhen)};
}

inline std::coroutine_handle<> Cor::NestedAwaiter::await_suspend(Handle parent) const noexcept {
    promise_type& child = nested.handle_.promise();
    child.sequencer = parent.promise().sequencer;
    child.parent = parent;
    return nested.handle_;
}

inline void Cor::NestedAwaiter::await_resume() const {
    if (nested.handle_ && nested.handle_.promise().error)
        std::rethrow_exception(nested.handle_.promise().error);
}

inline std::coroutine_handle<> Cor::FinalAwaiter::await_suspend(Handle finished) const noexcept {
    const std::coroutine_handle<> parent = finished.promise().parent;
    return parent ? parent : std::noop_coroutine();
}

}  // namespace ww

// Runs the game's timed sequences (coroutines returning Cor) and delayed calls against the
// frame clock. The front end calls Tick once a frame after the clock's BeginFrame and
// EndOfFrame after drawing; handles and owners stop sequences early.
#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <vector>

#include "platform/coroutine.h"
#include "platform/frame_clock.h"

namespace ww {

// Names one started sequence. A default handle names none; once its sequence has ended a
// handle stays harmless: it is never reused, so stopping it touches nothing.
struct CorHandle {
    std::uint64_t id = 0;

    explicit operator bool() const { return id != 0; }
    friend bool operator==(CorHandle, CorHandle) = default;
};

// Resume rules, in frame numbers of the clock:
// - WaitForSeconds(t) begun at game time T0 ends in the first Tick whose game time is at
//   least T0 + t (less 1e-6 s, so that summed frame times of float durations land on the
//   frame they mean), and never in a Tick of the frame it began; WaitForSecondsRealtime the
//   same in unscaled time; NextFrame and waits of zero or less end in the next frame's Tick;
// - WaitWhile and WaitUntil check first in the next frame's Tick (see ConditionWait);
// - WaitForEndOfFrame ends in this frame's EndOfFrame, or the next frame's when this frame's
//   has already begun;
// - a wait for an animation ends where the animator wakes it (see Animator::Done), outside
//   the sequencer's steps;
// - sequences resume in the order they were started.
class Sequencer {
public:
    explicit Sequencer(const FrameClock& clock) : clock_(clock) {}
    ~Sequencer();
    Sequencer(const Sequencer&) = delete;
    Sequencer& operator=(const Sequencer&) = delete;

    // Starting. Start runs the sequence at once up to its first wait; an exception that
    // escapes it there is rethrown from Start once the sequence is cleaned up. An empty Cor
    // gives an empty handle.
    CorHandle Start(Cor cor, const void* owner = nullptr);
    // Starts `cor` as a sequence of its own, as Start does, for the running sequence to
    // `co_await` its end: the spawned one resumes in its own place among the sequences, after
    // every one started before it, and the awaiting one goes on right where it ends, inside
    // its step; stopped from outside, in the next Tick. Stopping the awaiting sequence stops
    // the spawned one.
    Spawned Spawn(Cor cor, const void* owner = nullptr) {
        return {this, Start(std::move(cor), owner).id};
    }
    // Calls `fn` once `seconds` of game time (or of real time) have passed.
    CorHandle DelayCall(float seconds, std::function<void()> fn, bool realTime = false,
                        const void* owner = nullptr);

    // Stopping destroys the sequence's frame, nested sequences included. A sequence that stops
    // itself (or the one that started it, while that is still running) ends at its next wait.
    // StopAll stops every sequence started with that owner (null matches unowned ones).
    void Stop(CorHandle handle);
    void StopAll(const void* owner);
    bool IsRunning(CorHandle handle) const;
    std::size_t RunningCount() const { return running_; }

    // Frame steps. Sequences started during a step first run in their own Start, never again
    // in the same step. An exception that escapes a sequence ends that sequence only; the
    // step still resumes the others, then rethrows the first such exception.
    void Tick();
    void EndOfFrame();

private:
    friend struct Cor::ParkAwaiter;
    friend struct Cor::AnimAwaiter;
    friend struct Cor::SpawnAwaiter;

    struct Entry {
        std::uint64_t id = 0;
        const void* owner = nullptr;
        Cor::Handle root{};              // owns the frame; null once destroyed
        std::coroutine_handle<> leaf{};  // the innermost nested frame, the one parked
        double deadline = 0;             // clock time, for time waits
        std::int64_t readyFrame = 0;     // the first frame in which the wait may end
        WaitKind wait = WaitKind::GameTime;
        std::uint64_t waker = 0;         // the sequence waiting for this one to end
        bool active = false;             // its code is running now (somewhere up the stack)
        bool stopped = false;
    };

    void Park(std::coroutine_handle<> leaf, const WaitRequest& request);
    // Parks the running sequence until Wake names it.
    CorHandle ParkUntilWoken(std::coroutine_handle<> leaf);
    // Resumes, at once and inside the caller, a sequence parked by ParkUntilWoken, and rethrows
    // what escapes it; a sequence that has stopped or waits for something else is left alone.
    void Wake(CorHandle handle);
    // Has `waiting`, parked until woken, go on once `spawned` has ended.
    void WakeWhenEnded(CorHandle spawned, CorHandle waiting);
    // The sequence waiting for the one at `index`, which has ended: resumed at once, or in
    // the next Tick when the end was a stop from outside.
    void WakeWaker(std::size_t index, bool now);
    template <class Due>
    void ResumeDue(Due due);
    std::exception_ptr Resume(std::size_t index);
    void StopAt(std::size_t index);
    void Destroy(std::size_t index);
    std::size_t IndexOf(CorHandle handle) const;

    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    const FrameClock& clock_;
    std::vector<Entry> entries_;          // in start order, so ids ascend
    std::size_t running_ = 0;
    std::size_t current_ = kNone;         // the entry whose code is running
    std::uint64_t lastId_ = 0;
    std::int64_t endOfFrameSeen_ = -1;    // the last frame whose EndOfFrame has begun
};

}  // namespace ww

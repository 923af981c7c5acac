/*
 * Keeps every started coroutine as an entry in a list and resumes it when its wait is over. Start,
 * ResumeDue and Wake all run sequence code through Resume, which makes the entry current; a wait
 * begun there is recorded by Park in that current entry. An ended entry stays in the list with a
 * null root until a ResumeDue pass made outside sequence code removes it, so indices hold while
 * sequences start and stop one another.
 */
#include "platform/sequencer.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace ww {

namespace {

constexpr double kTimeTolerance = 1e-6;
// No frame number reaches this, so an entry with it as `readyFrame` is never due: one just
// resumed, one destroyed, or one that only Wake may continue.
constexpr std::int64_t kNever = std::numeric_limits<std::int64_t>::max();

// The body of a delayed call; the parameters are copied into its frame.
Cor CallAfter(float seconds, bool realTime, std::function<void()> fn) {
    if (realTime) co_await WaitForSecondsRealtime(seconds);
    else co_await WaitForSeconds(seconds);
    fn();
}

}  // namespace

Sequencer::~Sequencer() {
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (!entries_[i].stopped) StopAt(i);
}

CorHandle Sequencer::Start(Cor cor, const void* owner) {
    if (!cor.handle_) return {};
    cor.handle_.promise().sequencer = this;
    const CorHandle handle{++lastId_};
    entries_.push_back(
        {.id = handle.id, .owner = owner, .root = cor.handle_, .leaf = cor.handle_});
    cor.handle_ = {};  // the entry owns the frame now
    ++running_;
    if (std::exception_ptr error = Resume(entries_.size() - 1)) std::rethrow_exception(error);
    return handle;
}

CorHandle Sequencer::DelayCall(float seconds, std::function<void()> fn, bool realTime,
                               const void* owner) {
    return Start(CallAfter(seconds, realTime, std::move(fn)), owner);
}

void Sequencer::Stop(CorHandle handle) {
    if (const std::size_t index = IndexOf(handle); index != kNone) StopAt(index);
}

void Sequencer::StopAll(const void* owner) {
    // By index: destructors of stopped sequences may start others and grow the list.
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (!entries_[i].stopped && entries_[i].owner == owner) StopAt(i);
}

bool Sequencer::IsRunning(CorHandle handle) const { return IndexOf(handle) != kNone; }

void Sequencer::Tick() {
    const std::int64_t frame = clock_.FrameCount();
    const double gameNow = clock_.Time();
    const double realNow = clock_.UnscaledTime();
    ResumeDue([&](const Entry& e) {
        if (e.readyFrame > frame || e.wait == WaitKind::EndOfFrame) return false;
        return (e.wait == WaitKind::RealTime ? realNow : gameNow) >= e.deadline;
    });
}

void Sequencer::EndOfFrame() {
    const std::int64_t frame = clock_.FrameCount();
    // Set before anything resumes, so that a sequence waiting for the end of frame again during
    // this pass is parked for the next frame.
    endOfFrameSeen_ = frame;
    ResumeDue([&](const Entry& e) {
        return e.wait == WaitKind::EndOfFrame && e.readyFrame <= frame;
    });
}

template <class Due>
void Sequencer::ResumeDue(Due due) {
    std::exception_ptr first;
    // Sequences started during the pass lie beyond `count`; their Start has already run them.
    for (std::size_t i = 0, count = entries_.size(); i < count; ++i) {
        if (!due(entries_[i])) continue;
        std::exception_ptr error = Resume(i);
        if (error && !first) first = std::move(error);
    }
    // Ended entries are dropped only when no sequence code is running, as indices must hold;
    // then every stopped entry is a destroyed one.
    if (current_ == kNone && entries_.size() != running_)
        std::erase_if(entries_, [](const Entry& e) { return !e.root; });
    if (first) std::rethrow_exception(first);
}

void Sequencer::Park(std::coroutine_handle<> leaf, const WaitRequest& request) {
    Entry& e = entries_[current_];
    const std::int64_t frame = clock_.FrameCount();
    e.leaf = leaf;
    e.wait = request.kind;
    if (request.kind == WaitKind::Woken) {
        e.readyFrame = kNever;
        return;
    }
    if (request.kind == WaitKind::EndOfFrame) {
        // If EndOfFrame last ran in frame 6, a wait begun in frame 7's Tick gets 7; one begun
        // during frame 7's EndOfFrame finds 7 already seen and gets 8.
        e.readyFrame = frame > endOfFrameSeen_ ? frame : frame + 1;
        return;
    }
    const double now = request.kind == WaitKind::RealTime ? clock_.UnscaledTime() : clock_.Time();
    // A wait of 0.5 s begun at 2.0 gets the deadline 2.499999. The frame condition below is
    // separate: it holds even a zero wait back until the next frame.
    e.deadline = now + request.seconds - kTimeTolerance;
    e.readyFrame = frame + 1;
}

CorHandle Sequencer::ParkUntilWoken(std::coroutine_handle<> leaf) {
    Park(leaf, {WaitKind::Woken, 0});
    return {entries_[current_].id};
}

void Sequencer::Wake(CorHandle handle) {
    const std::size_t index = IndexOf(handle);
    // An active sequence is still on the call stack, and resuming a coroutine that is not
    // suspended is undefined behaviour.
    if (index == kNone || entries_[index].active || entries_[index].wait != WaitKind::Woken)
        return;
    if (std::exception_ptr error = Resume(index)) std::rethrow_exception(error);
}

void Sequencer::WakeWhenEnded(CorHandle spawned, CorHandle waiting) {
    if (const std::size_t index = IndexOf(spawned); index != kNone)
        entries_[index].waker = waiting.id;
}

void Sequencer::WakeWaker(std::size_t index, bool now) {
    // Taking the waker out of the entry means this end can wake it once at most.
    const std::uint64_t waker = std::exchange(entries_[index].waker, 0);
    const std::size_t at = waker ? IndexOf({waker}) : kNone;
    if (at == kNone || entries_[at].wait != WaitKind::Woken) return;
    if (now) {
        Wake({waker});
        return;
    }
    Entry& e = entries_[at];
    // Turns the wait into a game-time one whose deadline has already passed, so the next frame's
    // Tick resumes it and its code does not run inside the caller of Stop.
    e.wait = WaitKind::GameTime;
    e.deadline = -std::numeric_limits<double>::infinity();
    e.readyFrame = clock_.FrameCount() + 1;
}

std::exception_ptr Sequencer::Resume(std::size_t index) {
    entries_[index].active = true;
    entries_[index].readyFrame = kNever;
    // Calls nest when a sequence starts or wakes another. Putting the outer index back afterwards
    // lets the outer sequence's next Park write to its own entry.
    const std::size_t outer = std::exchange(current_, index);
    entries_[index].leaf.resume();  // may start sequences, so `entries_` may move
    current_ = outer;

    Entry& e = entries_[index];
    e.active = false;
    const bool finished = e.root.done();
    // A sequence stopped while it was running gets past this line although it is only parked: its
    // frame is still to be destroyed.
    if (!finished && !e.stopped) return nullptr;
    // Must be read before Destroy, since the promise lives inside the frame.
    std::exception_ptr error = finished ? e.root.promise().error : nullptr;
    if (!e.stopped) {
        e.stopped = true;
        --running_;
    }
    Destroy(index);
    // The waiter runs inside this call and may throw too; an error of the ended sequence itself
    // takes precedence.
    try {
        WakeWaker(index, true);
    } catch (...) {
        if (!error) error = std::current_exception();
    }
    return error;
}

void Sequencer::StopAt(std::size_t index) {
    Entry& e = entries_[index];
    // Callers pass only entries not yet stopped, or `running_` would be lowered twice. The flag is
    // set before Destroy so that a local's destructor stopping the same handle finds nothing.
    e.stopped = true;
    --running_;
    // Code that is running cannot lose its frame; Resume destroys it once it parks.
    if (!e.active) {
        Destroy(index);
        WakeWaker(index, false);
    }
}

void Sequencer::Destroy(std::size_t index) {
    Entry& e = entries_[index];
    e.readyFrame = kNever;
    // The locals' destructors may start or stop sequences, so `e` is not touched afterwards.
    std::exchange(e.root, {}).destroy();
}

std::size_t Sequencer::IndexOf(CorHandle handle) const {
    // The binary search relies on Start appending ever larger ids and on removal keeping their
    // order. Ids begin at 1, so the 0 of an empty handle matches no entry.
    const auto it = std::lower_bound(entries_.begin(), entries_.end(), handle.id,
                                     [](const Entry& e, std::uint64_t id) { return e.id < id; });
    if (it == entries_.end() || it->id != handle.id || it->stopped) return kNone;
    return static_cast<std::size_t>(it - entries_.begin());
}

}  // namespace ww

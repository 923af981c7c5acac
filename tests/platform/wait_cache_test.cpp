// The shared wait objects: one per duration, awaited by many sequences at once.
#include "platform/wait_cache.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/sequencer.h"

namespace ww {
namespace {

TEST(YieldInstructionCache, GivesOneObjectPerDuration) {
    YieldInstructionCache cache;
    const ww::WaitForSeconds& half = cache.WaitForSeconds(0.5f);
    EXPECT_EQ(&cache.WaitForSeconds(0.5f), &half);
    EXPECT_NE(&cache.WaitForSeconds(0.25f), &half);
    // Durations are matched exactly, so a nearly equal one gets its own object.
    EXPECT_NE(&cache.WaitForSeconds(0.50001f), &half);
    EXPECT_FLOAT_EQ(half.Seconds(), 0.5f);
    // Sequences hold on to these objects while they wait, so adding a thousand more must not move
    // the earlier ones.
    for (int i = 1; i <= 1000; ++i) cache.WaitForSeconds(i * 0.01f);
    EXPECT_EQ(&cache.WaitForSeconds(0.5f), &half);  // growing moved nothing
}

// Awaits the cached waits in turn and notes the frame after each.
Cor AwaitShared(YieldInstructionCache& cache, const FrameClock& clock,
                std::vector<std::int64_t>& frames) {
    // The coroutine keeps references to its arguments across every wait, so the caller's objects
    // must outlive the sequence.
    co_await cache.WaitForSeconds(0.5f);
    frames.push_back(clock.FrameCount());
    co_await cache.FixedStep();
    frames.push_back(clock.FrameCount());
    co_await cache.EndOfFrame();
    frames.push_back(clock.FrameCount());
}

TEST(YieldInstructionCache, OneObjectServesSequencesThatBeganAtDifferentTimes) {
    YieldInstructionCache cache;
    FrameClock clock;
    Sequencer sequencer(clock);
    std::vector<std::int64_t> first, second;
    sequencer.Start(AwaitShared(cache, clock, first));
    for (int frame = 1; frame <= 60; ++frame) {
        clock.BeginFrame(FrameClock::kFixedStep);
        sequencer.Tick();
        if (frame == 10) sequencer.Start(AwaitShared(cache, clock, second));
        sequencer.EndOfFrame();
    }
    // Half a second takes 30 steps, the fixed step ends one frame later and the end of frame comes
    // within that same frame. The second sequence starts after the tick of frame 10 and runs
    // exactly ten frames behind, so the shared object cannot hold the elapsed time itself.
    EXPECT_EQ(first, (std::vector<std::int64_t>{30, 31, 31}));
    EXPECT_EQ(second, (std::vector<std::int64_t>{40, 41, 41}));
}

}  // namespace
}  // namespace ww

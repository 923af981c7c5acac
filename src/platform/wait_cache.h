// The engine's shared wait objects, so that sequences need not build a new wait each time:
// one end-of-frame wait, one fixed-step wait and one WaitForSeconds per duration asked for.
// Waits keep no per-sequence state, so any number of sequences can await the same object.
#pragma once

#include <unordered_map>

#include "platform/coroutine.h"

namespace ww {

class YieldInstructionCache {
public:
    const WaitForEndOfFrame& EndOfFrame() const { return endOfFrame_; }
    // The game's logic steps once a frame, so the fixed step is the next frame.
    const NextFrame& FixedStep() const { return fixedStep_; }
    // The same object for the same duration (exact float equality). The cache only grows, and
    // its map keeps elements in place, so a returned reference stays valid for its lifetime.
    const ww::WaitForSeconds& WaitForSeconds(float seconds) {
        return waits_.try_emplace(seconds, seconds).first->second;
    }

private:
    WaitForEndOfFrame endOfFrame_;
    NextFrame fixedStep_;
    std::unordered_map<float, ww::WaitForSeconds> waits_;
};

}  // namespace ww

/*
 * Adds up real and scaled time per frame, and paces frames from clock readings. A negative last_
 * means that no frame has started yet, so readings must not be negative.
 */
#include "platform/frame_clock.h"

#include <algorithm>

namespace ww {

void FrameClock::BeginFrame(double realSeconds) {
    // Negative time counts as zero, so neither total runs backwards.
    unscaledDeltaTime_ = std::max(0.0, realSeconds);
    deltaTime_ = unscaledDeltaTime_ * timeScale_;
    unscaledTime_ += unscaledDeltaTime_;
    time_ += deltaTime_;
    ++frameCount_;
}

double FramePacer::SecondsToWait(double now) const {
    if (last_ < 0) return 0;
    return std::max(0.0, last_ + FrameClock::kMinFrameSeconds - now);
}

double FramePacer::StartFrame(double now) {
    const double elapsed = last_ < 0 ? FrameClock::kFixedStep : now - last_;
    last_ = now;
    return std::clamp(elapsed, 0.0, 0.25);
}

}  // namespace ww

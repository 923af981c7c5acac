// The game's frame clock: how long the last frame took, in game time (scaled) and real time.
// Front ends advance it once per frame; the headless runner with a fixed 1/60 s step, the
// window with the measured frame time.
#pragma once

#include <cstdint>

namespace ww {

class FrameClock {
public:
    static constexpr double kFixedStep = 1.0 / 60.0;
    static constexpr double kMinFrameSeconds = 1.0 / 60.0;  // the 60 fps cap

    // Starts a new frame that lasted `realSeconds` of real time.
    void BeginFrame(double realSeconds);

    float DeltaTime() const { return static_cast<float>(deltaTime_); }
    float UnscaledDeltaTime() const { return static_cast<float>(unscaledDeltaTime_); }
    double Time() const { return time_; }
    double UnscaledTime() const { return unscaledTime_; }
    std::int64_t FrameCount() const { return frameCount_; }

    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }

private:
    double deltaTime_ = 0;
    double unscaledDeltaTime_ = 0;
    double time_ = 0;
    double unscaledTime_ = 0;
    std::int64_t frameCount_ = 0;
    float timeScale_ = 1;
};

// Paces the window's frames: how long to wait before the next frame may start so that the
// game never runs faster than 60 frames per second.
class FramePacer {
public:
    // `now` is a monotonic reading in seconds. Returns the seconds to wait before the frame.
    double SecondsToWait(double now) const;
    // Marks the start of a frame at `now` and returns the real seconds since the previous one
    // (the fixed step for the very first frame; never more than a quarter second, so a stall
    // such as a dragged window does not make the game jump).
    double StartFrame(double now);

private:
    double last_ = -1;
};

}  // namespace ww

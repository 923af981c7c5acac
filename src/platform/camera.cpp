/*
 * Maps between canvas pixels and world units around the shaken view centre, so the two mappings
 * stay inverse on the z = 0 plane during a wobble. The offset depends only on elapsed time, which
 * Update advances.
 */
#include "platform/camera.h"

#include <cmath>

namespace ww {

namespace {
// Two unrelated frequencies so the wobble does not trace a line.
constexpr float kShakeHzX = 19;
constexpr float kShakeHzY = 23;
constexpr float kTwoPi = 6.28318530718f;
}  // namespace

Vec3 Camera::ViewPosition() const {
    const Vec2 shake = ShakeOffset();
    return {position.x + shake.x, position.y + shake.y, position.z};
}

Vec3 Camera::ScreenToWorld(Vec2 canvasPx) const {
    const Vec3 view = ViewPosition();
    const float scale = PixelsPerUnit();
    // With the default half height a unit is 1920 / 2 / 5 = 192 pixels, so x = 732 lies (732 -
    // 540) / 192 = 1 unit right of centre.
    return {view.x + (canvasPx.x - kCanvasSize.x / 2) / scale,
            view.y + (canvasPx.y - kCanvasSize.y / 2) / scale, 0};
}

Vec2 Camera::WorldToScreen(Vec3 world) const {
    const Vec3 view = ViewPosition();
    const float scale = PixelsPerUnit();
    return {kCanvasSize.x / 2 + (world.x - view.x) * scale,
            kCanvasSize.y / 2 + (world.y - view.y) * scale};
}

void Camera::Shake(float seconds, float strength) {
    // Rejected input, NaN included, leaves a zero duration, so Shaking is false and ShakeOffset
    // returns before dividing by it.
    const bool valid = seconds > 0 && std::isfinite(seconds) && std::isfinite(strength);
    shakeSeconds_ = valid ? seconds : 0;
    shakeStrength_ = valid ? strength : 0;
    shakeElapsed_ = 0;
}

void Camera::Update(float dt) {
    if (!Shaking()) return;
    shakeElapsed_ += dt > 0 ? dt : 0;
    if (shakeElapsed_ >= shakeSeconds_) shakeSeconds_ = shakeElapsed_ = shakeStrength_ = 0;
}

Vec2 Camera::ShakeOffset() const {
    if (!Shaking()) return {};
    const float t = shakeElapsed_;
    const float amplitude = shakeStrength_ * (1 - t / shakeSeconds_);
    return {amplitude * std::sin(kTwoPi * kShakeHzX * t),
            amplitude * std::sin(kTwoPi * kShakeHzY * t)};
}

}  // namespace ww

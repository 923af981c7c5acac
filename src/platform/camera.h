// The orthographic camera over the world: kWorldHeight world units tall, as wide as the
// portrait canvas allows (13.5 units), mapping between world units and canvas pixels. It can
// shake: a deterministic, decaying wobble that ends exactly at rest when its time is up.
#pragma once

#include "platform/canvas.h"
#include "platform/math.h"

namespace ww {

class Camera {
public:
    // How much of the world the view holds: enough that a boss walks its path for 12 to 20
    // seconds and a cat's range reaches only part of it. Maps, board and art are laid out for it.
    static constexpr float kWorldHeight = 24;
    static constexpr float kWorldWidth = kWorldHeight * kCanvasSize.x / kCanvasSize.y;

    float halfHeight = kWorldHeight / 2;  // world units
    Vec3 position;         // the world point at the centre of the view, at rest

    float HalfWidth() const { return halfHeight * kCanvasSize.x / kCanvasSize.y; }
    // Where the view is centred now: the position plus the shake.
    Vec3 ViewPosition() const;

    // Canvas pixels to a point on the board plane (z = 0) and back, through the shaken
    // view, so a touch picks what is drawn under it.
    Vec3 ScreenToWorld(Vec2 canvasPx) const;
    Vec2 WorldToScreen(Vec3 world) const;

    // Starts a shake of `strength` world units that fades to nothing over `seconds`; it
    // replaces a shake still running.
    void Shake(float seconds, float strength);
    // Advances the shake by `dt` seconds of whichever clock the caller shakes by.
    void Update(float dt);
    bool Shaking() const { return shakeElapsed_ < shakeSeconds_; }
    Vec2 ShakeOffset() const;

private:
    float PixelsPerUnit() const { return kCanvasSize.y / 2 / halfHeight; }

    float shakeSeconds_ = 0;
    float shakeElapsed_ = 0;
    float shakeStrength_ = 0;
};

}  // namespace ww

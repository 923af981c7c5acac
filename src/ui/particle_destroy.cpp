/*
 * Plays a short picture effect whose frame, swell and fade are all worked out from the time since
 * it was shown. Each update advances that time, asks `follow` for a new point if there is one, and
 * then either ends the effect or places and draws it. Showing and hiding reset the state, because
 * a pooled copy is used again.
 */
#include "ui/particle_destroy.h"

#include <algorithm>
#include <cmath>

namespace ww {

namespace {

constexpr float kPopFrom = 0.7f;  // the first frame swells from this share of the full size

// Canvas pixels per world unit under the camera.
float PixelsPerUnit(const Camera& camera) { return kCanvasSize.y / 2 / camera.halfHeight; }

}  // namespace

ParticleDestroy::ParticleDestroy(Engine& engine, std::string name, EffectLook look)
    : Image(std::move(name)), engine_(engine), look_(std::move(look)) {
    StartHidden();
    engine_.updates.Add(*this, [this] { EveryFrame(); });
}

void ParticleDestroy::PlaceAt(Vec3 world) {
    anchor_ = world;
    const Vec2 px = engine_.scene.camera.WorldToScreen(anchor_);
    // Without a parent there is no local space to convert to, so screen pixels are used directly.
    localPosition = Parent() ? Parent()->WorldToLocal({px.x, px.y, 0}) : Vec3{px.x, px.y, 0};
}

bool ParticleDestroy::Playing() const {
    // The default look lasts 0.08 * 3 * 1 = 0.24 seconds.
    return look_.cycles < 0 || elapsed_ < look_.frameSeconds * kFrames * look_.cycles;
}

void ParticleDestroy::OnShown() {
    elapsed_ = 0;
    const float side = look_.sizeUnits * PixelsPerUnit(engine_.scene.camera);
    size = {side, side};
    ShowFrame();
}

void ParticleDestroy::OnHidden() {
    // A reused copy must not go on chasing its previous target.
    follow = nullptr;
    color = Color::White();
    localScale = {1, 1};
}

void ParticleDestroy::EveryFrame() {
    elapsed_ += engine_.clock.DeltaTime();
    Vec3 target = anchor_;
    if ((follow && !follow(target)) || !Playing()) {
        End();
        return;
    }
    PlaceAt(target);
    ShowFrame();
}

void ParticleDestroy::End() {
    // The pool refuses a copy it did not make, which is then simply hidden.
    if (!engine_.pools.Despawn(this)) SetShown(false);
}

void ParticleDestroy::ShowFrame() {
    // Keeps the divisions below valid when the frame time is zero or negative.
    const float step = look_.frameSeconds > 0 ? look_.frameSeconds : 1;
    const int frame = static_cast<int>(elapsed_ / step) % kFrames;
    picture = look_.frames + std::to_string(frame);
    // Halfway through the first frame the scale is 0.7 + 0.3 * 0.5 = 0.85.
    const float first = std::min(elapsed_ / step, 1.0f);
    const float scale = kPopFrom + (1 - kPopFrom) * first;
    localScale = {scale, scale};
    // A one-shot effect fades out over its last frame.
    const float total = step * kFrames * static_cast<float>(look_.cycles);
    // With a total of 0.24 and a step of 0.08, 0.20 seconds in gives 0.04 / 0.08, an alpha of 0.5.
    color.a = look_.cycles < 0 ? 1 : std::clamp((total - elapsed_) / step, 0.0f, 1.0f);
}

}  // namespace ww

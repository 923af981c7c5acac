/*
 * Plays the burst as one run set off by OnShown: swelling, picture changes and fade are queued
 * together, all timed from kFrames and kFrameSeconds.
 */
#include "board/union_effect.h"

#include <string>

namespace ww {

namespace {

constexpr int kFrames = 3;
constexpr float kFrameSeconds = 0.08f;
constexpr float kSize = 2.4f;           // world units
constexpr int kSortingOrder = 150;      // over resting cats, under lifted ones

}  // namespace

UnionEffect::UnionEffect(Engine& engine) : Sprite("unionEffect"), engine_(engine) {
    StartHidden();
    size = {kSize, kSize};
    sortingOrder = kSortingOrder;
}

// The previous run ended swollen and faded out, so picture, scale and colour are set afresh for
// each showing.
void UnionEffect::OnShown() {
    picture = "Sprite/fx_union_0";
    localScale = {0.6f, 0.6f};
    color = Color::White();
    engine_.animations.Scale(*this, 1.2f, kFrames * kFrameSeconds);
    for (int frame = 1; frame < kFrames; ++frame)
        engine_.animations.Delay(*this, frame * kFrameSeconds, [this, frame] {
            picture = "Sprite/fx_union_" + std::to_string(frame);
        });
    // The fade starts with the last picture at 0.16 seconds and ends with the swelling at 0.24,
    // when nothing else is left to play.
    engine_.animations.Fade(*this, 0, kFrameSeconds)
        .SetDelay((kFrames - 1) * kFrameSeconds)
        .OnComplete([this] { engine_.pools.Despawn(this); });
}

}  // namespace ww

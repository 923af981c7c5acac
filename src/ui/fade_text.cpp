/*
 * Runs one pooled number through its life. SetInfo fills both copies of the text, OnShown starts
 * the rise and the two fades, and the end of the fade returns the node to its pool. OnHidden then
 * undoes what the animations changed, ready for reuse.
 */
#include "ui/fade_text.h"

namespace ww {

namespace {

constexpr Color kShadowInk = Color::Rgb(0x2b2233);
constexpr Vec3 kNumberOffset{-3, 3, 0};
constexpr float kRiseSeconds = 0.3f;
constexpr float kFadeDelay = 0.4f;  // real time
constexpr float kFadeSeconds = 0.4f;

}  // namespace

FadeText::FadeText(Engine& engine, Ease ease) : Label("FadeText"), engine_(engine), ease_(ease) {
    StartHidden();
    size = {260, 64};
    fontSize = 40;
    bold = true;
    color = kShadowInk;
    number = &Add<Label>("number");
    number->size = size;
    number->fontSize = fontSize;
    number->bold = true;
    number->localPosition = kNumberOffset;
}

void FadeText::SetInfo(const std::string& str, int type) {
    text = str;
    number->text = str;
    const bool known = type >= 0 && type < static_cast<int>(colors.size());
    number->color = colors[known ? type : 0];
}

void FadeText::OnShown() {
    // Half the canvas height spans the camera's halfHeight; with a 2000-pixel canvas and a
    // halfHeight of 10, one unit is 100 pixels and the rise is 40.
    const float pixelsPerUnit = kCanvasSize.y / 2 / engine_.scene.camera.halfHeight;
    Animator& animator = engine_.animations;
    animator.Move(*this, {0, kRiseUnits * pixelsPerUnit, 0}, kRiseSeconds)
        .SetRelative()
        .SetEase(ease_);
    animator.Fade(*number, 0, kFadeSeconds).SetDelay(kFadeDelay).SetRealTime();
    animator.Fade(*this, 0, kFadeSeconds)
        .SetDelay(kFadeDelay)
        .SetRealTime()
        .OnComplete([this] {
            // A text that the pools do not take back is just hidden.
            if (!engine_.pools.Despawn(this)) SetShown(false);
        });
}

void FadeText::OnHidden() {
    // Animations stop first, or a running fade could overwrite the restored colours.
    engine_.animations.KillAll(*this);
    engine_.animations.KillAll(*number);
    color = kShadowInk;
    number->color = Color::White();
    localScale = {1, 1};
}

}  // namespace ww

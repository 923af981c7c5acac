/*
 * Draws one number as nine stacked labels and runs its short life on screen. The constructor
 * builds the labels hidden, SetInfo writes the same text into all of them and picks the colour,
 * and being shown starts the rise and the fades. When the fade ends the node goes back to its
 * pool, and being hidden puts the inks back for the next use.
 */
#include "ui/fade_text.h"

#include <string>

namespace ww {

namespace {

constexpr Color kShadowInk = Color::Rgb(0x2b2233);
constexpr Vec3 kNumberOffset{-3, 3, 0};
// The dark copies that outline the coloured number: the node itself sits down and to the right
// of it, these on its other seven sides, all 3 canvas pixels off.
constexpr std::array<Vec3, 7> kOutlineOffsets{Vec3{-6, 6, 0}, Vec3{-3, 6, 0}, Vec3{0, 6, 0},
                                              Vec3{-6, 3, 0}, Vec3{0, 3, 0},  Vec3{-6, 0, 0},
                                              Vec3{-3, 0, 0}};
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
    for (std::size_t i = 0; i < kOutlineOffsets.size(); ++i) {
        Label& ink = Add<Label>("outline" + std::to_string(i));
        ink.size = size;
        ink.fontSize = fontSize;
        ink.bold = true;
        ink.color = kShadowInk;
        ink.localPosition = kOutlineOffsets[i];
        outline[i] = &ink;
    }
    number = &Add<Label>("number");
    number->size = size;
    number->fontSize = fontSize;
    number->bold = true;
    number->localPosition = kNumberOffset;
}

void FadeText::SetInfo(const std::string& str, int type) {
    text = str;
    for (Label* ink : outline) ink->text = str;
    number->text = str;
    // With seven colours, types 0 to 6 pick their own entry, while -1 or 7 falls back to entry 0.
    const bool known = type >= 0 && type < static_cast<int>(colors.size());
    number->color = colors[known ? type : 0];
}

void FadeText::OnShown() {
    // The rise is given in world units but the node moves in canvas pixels. A 1920-pixel canvas
    // over a half height of 5 gives 192 pixels a unit, so 0.4 units is 76.8 pixels.
    const float pixelsPerUnit = kCanvasSize.y / 2 / engine_.scene.camera.halfHeight;
    Animator& animator = engine_.animations;
    animator.Move(*this, {0, kRiseUnits * pixelsPerUnit, 0}, kRiseSeconds)
        .SetRelative()
        .SetEase(ease_);
    animator.Fade(*number, 0, kFadeSeconds).SetDelay(kFadeDelay).SetRealTime();
    for (Label* ink : outline) animator.Fade(*ink, 0, kFadeSeconds).SetDelay(kFadeDelay).SetRealTime();
    // Ends 0.8 s of real time after showing. A node that the pool does not take back is simply
    // hidden.
    animator.Fade(*this, 0, kFadeSeconds)
        .SetDelay(kFadeDelay)
        .SetRealTime()
        .OnComplete([this] {
            if (!engine_.pools.Despawn(this)) SetShown(false);
        });
}

// Leftover animations would go on fading a reused node, so they are stopped before the opaque
// colours return. The number turns white here, so each use needs its own SetInfo.
void FadeText::OnHidden() {
    engine_.animations.KillAll(*this);
    engine_.animations.KillAll(*number);
    for (Label* ink : outline) {
        engine_.animations.KillAll(*ink);
        ink->color = kShadowInk;
    }
    color = kShadowInk;
    number->color = Color::White();
    localScale = {1, 1};
}

}  // namespace ww

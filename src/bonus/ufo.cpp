#include "bonus/ufo.h"

#include "bonus/ad_gift_panel.h"
#include "core/game_manager.h"
#include "platform/button.h"
#include "platform/image.h"
#include "ui/audio_manager.h"

namespace ww {

namespace {

constexpr float kFlySeconds = 4;
constexpr float kRainbowSeconds = 0.5f;
constexpr float kDropSeconds = 2.5f;
constexpr float kSpinStepSeconds = 0.2f;
constexpr float kRainbowNarrow = 0.1f;

}  // namespace

UFO::UFO(Engine& engine, ADGiftPanel& panel) : Node("UFO"), adGiftPanel(&panel), engine_(engine) {
    StartHidden();
    // The rainbow hangs from the saucer's middle point down to the landing place.
    rainbowImage = &Add<Image>("rainbowImage");
    rainbowImage->picture = "Sprite/rainbow";
    rainbowImage->size = {230, midPos.y - dropPos.y};
    rainbowImage->localPosition = {midPos.x, (midPos.y + dropPos.y) / 2 - 20, 0};
    rainbowImage->localScale = {0, 1};
    rainbowImage->SetShown(false);

    sunShineImage = &Add<Image>("sunShineImage");
    sunShineImage->picture = "Sprite/sunshine";
    sunShineImage->size = {300, 300};
    sunShineImage->SetShown(false);

    giftBtn = &Add<Button>("giftBtn");
    giftBtn->picture = "Sprite/gift";
    giftBtn->size = {170, 170};
    giftBtn->onClick = [this] { GiftBtnClick(); };
    giftBtn->interactable = false;
    giftBtn->SetShown(false);

    ufoImage = &Add<Image>("ufoImage");
    ufoImage->picture = "Sprite/ufo";
    ufoImage->size = {300, 300};
    ufoImage->localPosition = startPos;
}

UFO::~UFO() { engine_.sequences.StopAll(this); }

void UFO::OnShown() {
    StopAll();
    ufoImage->localPosition = startPos;
    PlayEffect("UFO", 1);
    engine_.animations.MoveX(*ufoImage, midPos.x, kFlySeconds)
        .SetEase(stopEase)
        .OnComplete([this] { Arrive(); });
}

void UFO::Arrive() {
    giftBtn->localPosition = giftDropPos;
    sunShineImage->localPosition = giftDropPos;
    rainbowImage->SetShown(true);
    moveDistance = dropPos.y - giftBtn->localPosition.y;
    engine_.animations.Scale(*rainbowImage, Vec2{1, rainbowImage->localScale.y}, kRainbowSeconds)
        .OnComplete([this] { Drop(); });
}

void UFO::Drop() {
    Animator& animations = engine_.animations;
    giftBtn->SetShown(true);
    sunShineImage->SetShown(true);
    animations.Rotate(*sunShineImage, sunShineImage->localRotationDeg + rot.z, kSpinStepSeconds)
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Incremental);
    animations.MoveY(*sunShineImage, sunShineImage->localPosition.y + moveDistance, kDropSeconds);
    animations.MoveY(*giftBtn, giftBtn->localPosition.y + moveDistance, kDropSeconds)
        .OnComplete([this] { Landed(); });
    // Meanwhile the rainbow folds up and the saucer leaves.
    animations.Delay(*this, kRainbowSeconds, [this] {
        engine_.animations
            .Scale(*rainbowImage, Vec2{kRainbowNarrow, rainbowImage->localScale.y},
                   kRainbowSeconds)
            .OnComplete([this] { rainbowImage->SetShown(false); });
        engine_.animations.MoveX(*ufoImage, endPos.x, kFlySeconds).SetEase(startEase);
    });
}

void UFO::Landed() {
    engine_.animations.KillAll(*sunShineImage);
    sunShineImage->SetShown(false);
    giftBtn->interactable = true;
    engine_.sequences.DelayCall(kGiftWaitSeconds, [this] { SetShown(false); }, false, this);
}

void UFO::OnHidden() {
    StopAll();
    giftBtn->interactable = false;
    giftBtn->SetShown(false);
    rainbowImage->localScale = {0, 1};
}

void UFO::StopAll() {
    engine_.sequences.StopAll(this);
    engine_.animations.KillAll(*this);
    for (Node* part : {static_cast<Node*>(ufoImage), static_cast<Node*>(giftBtn),
                       static_cast<Node*>(rainbowImage), static_cast<Node*>(sunShineImage)})
        engine_.animations.KillAll(*part);
    sunShineImage->SetShown(false);
    rainbowImage->SetShown(false);
}

void UFO::GiftBtnClick() {
    PlayEffect("Button");
    if (adGiftPanel) adGiftPanel->Open(engine_.random.Range(0, 2));
}

void UFO::ShowAdPanel() {
    if (adGiftPanel) adGiftPanel->Open(adGiftPanel->id);
}

void AddUfoTestButton(Node& debugButtons, GameManager& game) {
    // Above the diamond counter, clear of the board and of every other button.
    Button& button = debugButtons.Add<Button>("ufoTestBtn");
    button.picture = "Sprite/btn_grey";
    button.localPosition = {1025, 1884, 0};
    button.size = {96, 60};
    game.engine.scene.PinToScreen(button, ScreenEdge::Top);
    button.onClick = [&game] { game.ShowUFO(); };
    Image& icon = button.Add<Image>("icon");
    icon.picture = "Sprite/ufo";
    icon.size = {64, 64};
}

void GameManager::ShowUFO() {
    if (ufo && !ufo->Shown()) ufo->SetShown(true);
}

}  // namespace ww

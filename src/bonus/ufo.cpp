/*
 * Runs the gift flight as one coroutine that starts when the node is shown and is stopped when it
 * is hidden. Flight moves the saucer, rainbow, gift and sunshine in turn, waiting on an
 * animation's id wherever the next step depends on its end. The parts are built once and reused,
 * so OnHidden and the start of Flight between them put back what a flight has changed. Tapping the
 * landed gift hands over to the gift panel, which pays out on its own.
 */
#include "bonus/ufo.h"

#include "bonus/ad_gift_panel.h"
#include "core/game_manager.h"
#include "platform/button.h"
#include "platform/image.h"
#include "ui/audio_manager.h"

namespace ww {

namespace {

constexpr float kFlySeconds = 4;
// Serves three times over: the unrolling, the pause before folding and the folding itself. Pause
// and fold take 1 s together, well inside the gift's 2.5 s slide, and Flight awaits them in that
// order.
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
    // The height is 1465 - 930 = 535, and the centre lies halfway between the two points, lowered
    // by 20. Its width scale starts at 0, so unrolling only has to widen it.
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

// The coroutine uses this object's members, so it must not outlive it.
UFO::~UFO() { engine_.sequences.StopAll(this); }

void UFO::OnShown() {
    StopAll();
    engine_.sequences.Start(Flight(), this);
}

// Hiding the UFO stops the flight; an animation ended some other way ends it too.
Cor UFO::Flight() {
    Animator& animations = engine_.animations;
    ufoImage->localPosition = startPos;
    PlayEffect("UFO", 1);
    const AnimId arrive = animations.MoveX(*ufoImage, midPos.x, kFlySeconds).SetEase(stopEase).Id();
    if (!co_await animations.Done(arrive)) co_return;

    // Over the board: the rainbow unrolls under the saucer.
    giftBtn->localPosition = giftDropPos;
    sunShineImage->localPosition = giftDropPos;
    rainbowImage->SetShown(true);
    // Negative, because the gift goes down: 930 - 1370 = -440. The sunshine uses the same distance
    // and duration to stay behind the gift.
    moveDistance = dropPos.y - giftBtn->localPosition.y;
    const AnimId unroll =
        animations.Scale(*rainbowImage, Vec2{1, rainbowImage->localScale.y}, kRainbowSeconds).Id();
    if (!co_await animations.Done(unroll)) co_return;

    // The gift slides down, shining; half a second on the rainbow folds up and the saucer
    // leaves.
    giftBtn->SetShown(true);
    sunShineImage->SetShown(true);
    // Each loop adds 30 degrees to where the last one ended, a full turn in 12 steps or 2.4 s. It
    // has no end of its own and runs until killed.
    animations.Rotate(*sunShineImage, sunShineImage->localRotationDeg + rot.z, kSpinStepSeconds)
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Incremental);
    animations.MoveY(*sunShineImage, sunShineImage->localPosition.y + moveDistance, kDropSeconds);
    const AnimId slide =
        animations.MoveY(*giftBtn, giftBtn->localPosition.y + moveDistance, kDropSeconds).Id();
    // The delay belongs to this node, so the KillAll on it in StopAll cancels the pause too.
    if (!co_await animations.Done(animations.Delay(*this, kRainbowSeconds, {}).Id())) co_return;
    const AnimId fold =
        animations.Scale(*rainbowImage, Vec2{kRainbowNarrow, rainbowImage->localScale.y},
                         kRainbowSeconds)
            .Id();
    // Not awaited: the saucer needs 4 s and is still leaving when the gift lands 2 s later.
    animations.MoveX(*ufoImage, endPos.x, kFlySeconds).SetEase(startEase);
    if (!co_await animations.Done(fold)) co_return;
    rainbowImage->SetShown(false);
    if (!co_await animations.Done(slide)) co_return;

    // Landed: the gift waits for a tap, three minutes at most.
    animations.KillAll(*sunShineImage);
    sunShineImage->SetShown(false);
    // Taps count only from here on; during the slide the button is visible but inert.
    giftBtn->interactable = true;
    co_await WaitForSeconds(kGiftWaitSeconds);
    // Hiding leads to StopAll, which stops this very coroutine, so no step may follow.
    SetShown(false);
}

void UFO::OnHidden() {
    StopAll();
    giftBtn->interactable = false;
    giftBtn->SetShown(false);
    // The fold leaves the width at 0.1; without this reset the next unrolling would start from
    // there.
    rainbowImage->localScale = {0, 1};
}

void UFO::StopAll() {
    engine_.sequences.StopAll(this);
    engine_.animations.KillAll(*this);
    // Most of the flight's animations target the parts rather than this node, so each part needs
    // its own KillAll.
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
    // A UFO already in flight or waiting with its gift is left alone rather than restarted.
    if (bonus.ufo && !bonus.ufo->Shown()) bonus.ufo->SetShown(true);
}

}  // namespace ww

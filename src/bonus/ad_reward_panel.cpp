/*
 * Shows how many advertisement videos are counted in myInfo.adCnt and pays diamonds for full sets
 * of five. The count lives in the game's saved info, not in this node, so SetADfillImage reads it
 * afresh. CountAd and GetReward change the count first and then call SetADfillImage to bring the
 * text and bar after it. The collect button and its mask are kept in step separately, by the
 * update step added in the constructor.
 */
#include "bonus/ad_reward_panel.h"

#include <limits>

#include "collection/card_layout.h"
#include "core/game_manager.h"
#include "platform/button.h"
#include "platform/image.h"
#include "platform/label.h"
#include "ui/audio_manager.h"
#include "ui/panel_layout.h"
#include "ui/text_manager.h"

namespace ww {

namespace {

constexpr float kFillSeconds = 0.5f;
constexpr Vec2 kBarSize{400, 60};

}  // namespace

ADRewardPanel::ADRewardPanel(Engine& engine, GameManager& game)
    : Node("ADRewardPanel"), engine_(engine), game_(game) {
    size = {760, 270};
    Image& back = Add<Image>("back");
    back.picture = "Sprite/stat_row";
    back.size = size;

    titleText = &Add<Label>("titleText");
    titleText->localPosition = {0, 82, 0};
    titleText->size = {700, 64};
    titleText->fontSize = 40;
    titleText->bold = true;
    titleText->color = kCardInk;

    Image& dia = Add<Image>("diaIcon");
    dia.picture = "Sprite/dia";
    dia.localPosition = {-320, -30, 0};
    dia.size = {78, 78};
    Image& barBack = Add<Image>("barBack");
    barBack.picture = "Sprite/gauge_back";
    barBack.localPosition = {-75, -30, 0};
    barBack.size = kBarSize;
    fillImage = &Add<Image>("fillImage");
    fillImage->picture = "Sprite/gauge_fill";
    fillImage->localPosition = barBack.localPosition;
    // The fill is 388 by 48 inside a 400 by 60 gauge, which leaves an edge of 6 on each side.
    fillImage->size = kBarSize - Vec2{12, 12};
    fillImage->fillMethod = FillMethod::Horizontal;
    fillImage->fillOrigin = FillOrigin::Left;
    fillImage->SetFillAmount(0);
    cntText = &Add<Label>("cntText");
    cntText->localPosition = barBack.localPosition;
    cntText->size = kBarSize;
    cntText->fontSize = 36;
    cntText->bold = true;

    // The button spans x 135 to 365 and the gauge ends at 125, so widening either one closes the
    // gap of 10.
    getBtn = &AddButton(*this, "getBtn", "Sprite/btn_green", {250, -30, 0}, &getText);
    getBtn->size = {230, 110};
    getText->size = {214, 84};
    getText->fontSize = 34;
    getBtn->onClick = [this] { GetReward(); };
    // Unseen: a veil over the words would fade them past reading.
    btnMaskImage = &Add<Image>("btnMaskImage");
    btnMaskImage->localPosition = getBtn->localPosition;
    btnMaskImage->size = getBtn->size;
    btnMaskImage->color.a = 0;
    btnMaskImage->raycastTarget = true;  // a covered button takes no taps

    // Being checked on every update, the button follows adCnt wherever it is changed.
    engine.updates.Add(*this, [this] { ShowCollectable(); });
}

void ADRewardPanel::ShowCollectable() {
    const bool ready = game_.myInfo.adCnt >= kAdsPerReward;
    btnMaskImage->SetShown(!ready);
    ShowUsable(*getBtn, *getText, ready);
}

void ADRewardPanel::OnShown() {
    SetADfillImage();
    if (const TextManager* texts = TextManager::Instance) {
        titleText->text = texts->GetOther(kOtherAdBonus);
        getText->text = texts->GetOther(kOtherCollect);
    }
    ShowCollectable();
}

void ADRewardPanel::CountAd() {
    int& count = game_.myInfo.adCnt;
    // The count stops at the largest int, since stepping past it would be undefined.
    if (count < std::numeric_limits<int>::max()) ++count;
    SetADfillImage();
}

void ADRewardPanel::SetADfillImage() {
    const int count = game_.myInfo.adCnt;
    cntText->text = std::to_string(count) + "/" + std::to_string(kAdsPerReward);
    // A movement still running would keep writing its own fill amount against the new one, so it
    // is ended first. The new one starts from the fill now on screen: going from 3 to 4 videos
    // moves the bar from 0.6 to 0.8.
    engine_.animations.KillAll(*fillImage);
    engine_.animations.Float(
        *fillImage, [this] { return fillImage->FillAmount(); },
        [this](float amount) { fillImage->SetFillAmount(amount); },
        static_cast<float>(count) / kAdsPerReward, kFillSeconds);
}

void ADRewardPanel::GetReward() {
    // Checked here as well as by the mask, so the count cannot go below zero whatever calls this.
    if (game_.myInfo.adCnt < kAdsPerReward) return;
    PlayEffect("Button");
    // Takes off one set and keeps the rest: 7 counted videos leave 2, shown as "2/5", and 12 leave
    // 7, enough to collect again.
    game_.myInfo.adCnt -= kAdsPerReward;
    SetADfillImage();
    game_.FlyProc(kRewardDiamonds, 2, btnMaskImage->WorldPosition());
}

}  // namespace ww

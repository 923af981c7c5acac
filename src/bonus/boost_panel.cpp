/*
 * Offers more time on one boost for a watched video and shows how much is left. The controller
 * sets ID before showing the panel, and the texts, picture, clock and reward all go by it.
 * WhenShown fills in what stays fixed while the panel is open, and EveryFrame follows the clock
 * and the ad button's state. A watched video leads to GetBoost, which counts it, lengthens the
 * record's time and makes sure the boost's countdown runs.
 */
#include "bonus/boost_panel.h"

#include "bonus/ad_reward_panel.h"
#include "bonus/boost_btn.h"
#include "bonus/boost_rules.h"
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

constexpr Vec2 kPanelSize{860, 1260};
const Color kDisabledColor{0.55f, 0.55f, 0.58f, 1};

}  // namespace

BoostPanel::BoostPanel(Engine& engine, GameManager& game)
    : Panel("BoostPanel", engine), game_(game) {
    LayOutPanel(*this, kPanelSize);
    titleText = &AddTitle(*this, kPanelSize.y / 2 - 55);

    titleImage = &AddRayedPicture(*this, "titleImage", {0, 330, 0}, {380, 380}, {230, 230});
    // What the boost does, in a line or two under its picture.
    effectText = &AddCardText(*this, "effectText", {0, 175, 0}, {720, 110}, 40);

    timeText = &AddCardText(*this, "timeText", {0, 90, 0}, {700, 64}, 42);
    timeText->bold = false;
    // The clock's figures in white on their gauge.
    const Vec3 clockAt{0, 25, 0};
    AddCardPicture(*this, "timerBack", "Sprite/gauge_back", clockAt, {380, 96});
    timerText = &AddCardText(*this, "timerText", clockAt, {360, 90}, 62, Color::White());
    timerText->text = BoostClockText(0);

    adBtn = &AddButton(*this, "adBtn", "Sprite/btn_yellow", {0, -145, 0}, &chargeText);
    adBtn->size = {460, 150};
    adFillImage = &AddVideoMark(*adBtn, *chargeText, "adFillImage");
    adBtn->onClick = [this] { AdBtnClick(); };

    // Lies below the ad button: it reaches from y -555 to -285, and that button ends at -220.
    aDRewardPanel = &Add<ADRewardPanel>(engine, game);
    aDRewardPanel->localPosition = {0, -420, 0};
    AddCloseButton(*this);
}

BoostBtn* BoostPanel::Btn() const {
    // Null for an ID outside the boosts or a button that was not built, so callers test the
    // result.
    return ID >= 0 && ID < kBoostCount ? game_.bonus.boostBtns[ID] : nullptr;
}

void BoostPanel::WhenShown() {
    Panel::WhenShown();
    // Puts a stray ID back to the first boost before it is used to pick texts and a picture below.
    if (ID < 0 || ID >= kBoostCount) ID = 0;
    if (const TextManager* texts = TextManager::Instance) {
        // The titles, like the effect texts, are numbered in boost order, so boost 2 takes the
        // entry two after the first.
        titleText->text = texts->GetOther(kOtherBoostTitles + ID);
        effectText->text = texts->GetOther(kBoostEffectTexts + ID);
        timeText->text = texts->GetOther(kOtherTimeLeft);
        chargeText->text = texts->GetOther(kOtherPlusMinutes);
    }
    titleImage->picture = sprites[ID];
    const BoostBtn* btn = Btn();
    // A running countdown's text is copied in EveryFrame; without one nothing there writes the
    // clock, and the figures of the boost shown before would stay.
    if (!btn || !btn->TimerRunning()) timerText->text = BoostClockText(0);
}

void BoostPanel::EveryFrame() {
    Panel::EveryFrame();
    const BoostBtn* btn = Btn();
    if (btn && btn->TimerRunning()) timerText->text = btn->timerText->text;
    // Asked every frame because the remaining time changes while the panel is open, both by the
    // countdown and by a reward.
    const bool open = BoostAdAllowed(BoostTime(game_.myInfo.boostTimes, ID));
    adBtn->interactable = open;
    adBtn->color = open ? Color{1, 1, 1, 1} : kDisabledColor;
}

void BoostPanel::WhenHidden() {
    game_.AutoMergeAll();
    Panel::WhenHidden();
}

void BoostPanel::AdBtnClick() {
    PlayEffect("Button");
    // The panel stays open, so the longer time and the new video count appear on it.
    if (game_.bonus.adSystem) game_.bonus.adSystem->ShowAd([this] { GetBoost(); });
}

void BoostPanel::GetBoost() {
    std::vector<int>& times = game_.myInfo.boostTimes;
    // Returns before the video is counted, so an ID without a record changes neither the count nor
    // a time.
    if (ID < 0 || ID >= static_cast<int>(times.size())) return;
    aDRewardPanel->CountAd();
    // The new time is written before StartTimer, as a countdown that starts reads the record at
    // once. One already running simply goes on with the longer time.
    times[ID] = BoostTimeAfterAd(times[ID]);
    if (BoostBtn* btn = Btn()) btn->StartTimer();
}

}  // namespace ww

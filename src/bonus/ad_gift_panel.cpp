/*
 * Offers one gift for watching a video and pays it once. Open chooses the kind and SetGift draws
 * its amount and picture; AdBtnClick asks for the video, whose callback, OkBtnClick, pays through
 * FlyProc or, for the last kind, BossRetry. The steps share paid_: SetGift clears it, OkBtnClick
 * sets it, and WhenHidden reads it to decide whether the UFO goes as well.
 */
#include "bonus/ad_gift_panel.h"

#include <algorithm>
#include <limits>

#include "bonus/ad_reward_panel.h"
#include "bonus/ufo.h"
#include "collection/card_layout.h"
#include "core/game_manager.h"
#include "platform/button.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/stay_ref.h"
#include "ui/audio_manager.h"
#include "ui/panel_layout.h"
#include "ui/text_manager.h"

namespace ww {

namespace {

constexpr Vec2 kPanelSize{860, 1180};
constexpr Vec2 kItemSize{440, 440};
constexpr float kUfoLeaveSeconds = 1.1f;

}  // namespace

ADGiftPanel::ADGiftPanel(Engine& engine, GameManager& game)
    : Panel("ADGiftPanel", engine), game_(game) {
    LayOutPanel(*this, kPanelSize);
    titleText = &AddTitle(*this, kPanelSize.y / 2 - 55);

    itemImage = &AddRayedPicture(*this, "itemImage", itemImagePos, {480, 480}, kItemSize);
    cntText = &AddCardText(*this, "cntText", {0, 10, 0}, {500, 112}, 76);

    // AddButton fills okText, which AddVideoMark then dereferences, so the button has to come
    // first.
    okBtn = &AddButton(*this, "okBtn", "Sprite/btn_yellow", {0, -150, 0}, &okText);
    okBtn->size = {460, 150};
    AddVideoMark(*okBtn, *okText, "videoImage");
    okBtn->onClick = [this] { AdBtnClick(); };

    rewardPanel = &Add<ADRewardPanel>(engine, game);
    rewardPanel->localPosition = {0, -400, 0};
    AddCloseButton(*this);
}

void ADGiftPanel::Open(int kind) {
    // `id` indexes itemSprites in SetGift, so an unknown kind is ignored and whatever is on show
    // stays.
    if (kind < 0 || kind >= kKindCount) return;
    // Set before Show, because WhenShown calls SetGift, which goes by `id`.
    id = kind;
    if (Shown()) {
        SetGift();  // a second gift takes the open panel's place
        return;
    }
    Show();
}

void ADGiftPanel::WhenShown() {
    Panel::WhenShown();
    SetGift();
}

// A negative price counts as 0, and the product is formed in 64 bits: 100,000,000 times 40 is
// 4,000,000,000, too much for an int, so 2,147,483,647 is returned.
int ADGiftPanel::CashGift(int factor) const {
    const long long cash = static_cast<long long>(std::max(game_.myInfo.makeCash, 0)) * factor;
    return static_cast<int>(std::min<long long>(cash, std::numeric_limits<int>::max()));
}

void ADGiftPanel::SetGift() {
    // Makes the panel payable again, also when a second gift replaces the first while it is open.
    paid_ = false;
    Random& random = engine.random;
    const TextManager* texts = TextManager::Instance;
    const auto title = [texts](int other) { return texts ? texts->GetOther(other) : ""; };
    // The default case hides the count and enlarges the picture, so both are put back here for
    // whichever gift follows.
    cntText->SetShown(true);
    itemImage->picture = itemSprites[id];
    itemImage->localPosition = itemImagePos;
    itemImage->localScale = {0.5f, 0.5f};
    switch (id) {
        case 0:
            titleText->text = title(kOtherGiftTitles);
            cnt = CashGift(40);
            break;
        case 1:
            titleText->text = title(kOtherGiftTitles + 1);
            ran = random.Range(0, 2);
            // Goes up from 300 in steps of 100: a draw of 1 gives 400.
            cnt = 300 + 100 * ran;
            break;
        case 2:
            titleText->text = title(kOtherGiftTitles + 2);
            cnt = random.Range(10, 20);
            break;
        case kStageFailGift:
            // One draw settles title, picture and amount, and OkBtnClick later hands the same
            // number to FlyProc as the kind of currency.
            chargeType = random.Range(0, 2);
            titleText->text = title(kOtherGiftTitles + chargeType);
            // Cash has a picture of its own here, at index 3; types 1 and 2 share theirs with
            // gifts 1 and 2.
            itemImage->picture = itemSprites[chargeType == 0 ? 3 : chargeType];
            if (chargeType == 0) {
                cnt = CashGift(30);
            } else if (chargeType == 1) {
                ran = random.Range(0, 2);
                cnt = 200 + 100 * ran;
            } else {
                cnt = random.Range(10, 15);
            }
            break;
        default:
            titleText->text = title(kOtherWeakerBoss);
            itemImage->localScale = {1, 1};
            cntText->SetShown(false);
            break;
    }
    // In the default case cnt still holds an earlier amount, which stays unseen because the count
    // is hidden.
    cntText->text = std::to_string(cnt);
    if (texts) okText->text = texts->GetShop(kShopWatchAd);
}

void ADGiftPanel::AdBtnClick() {
    PlayEffect("Button");
    // Nothing is paid on the tap itself, only in the callback; without an ad system the button
    // just makes its sound.
    if (game_.bonus.adSystem) game_.bonus.adSystem->ShowAd([this] { OkBtnClick(); });
}

void ADGiftPanel::OkBtnClick() {
    // One gift per showing: a late reward of an earlier video finds it paid.
    if (!Shown() || paid_) return;
    // Set before Hide is called, because WhenHidden takes an unpaid close as a lost gift and would
    // send the UFO off at once, ahead of the delay used for gifts 1 and 2.
    paid_ = true;
    rewardPanel->CountAd();
    const Vec3 from = itemImage->WorldPosition();
    switch (id) {
        case 0:
            game_.FlyProc(cnt, 0, from);
            HideUfo();
            Hide();
            break;
        case 1:
        case 2:
            // The gift's id doubles as the currency number here, matching the values chargeType
            // uses.
            game_.FlyProc(cnt, id, from);
            if (id == 2) type = 1;
            Hide();
            // The UFO's gift goes once the currency is on its way; only the flight that
            // brought it: one that set off since flies on.
            engine.sequences.DelayCall(
                kUfoLeaveSeconds,
                [flight = StayRef<UFO>(ufo)] {
                    if (UFO* same = flight.Get()) same->SetShown(false);
                },
                false, this);
            break;
        case kStageFailGift:
            game_.FlyProc(cnt, chargeType, from);
            Hide();
            break;
        default:
            game_.BossRetry();
            Hide();
            break;
    }
}

// Runs after a paid close too, where paid_ keeps it from touching the UFO. Gifts with an id above
// 2 leave the UFO alone either way.
void ADGiftPanel::WhenHidden() {
    Panel::WhenHidden();
    // Closed without the video: the UFO's gift is lost with it.
    if (!paid_ && id <= 2) HideUfo();
    itemImage->SetShown(true);
    itemImage->localPosition = itemImagePos;
}

void ADGiftPanel::HideUfo() {
    if (ufo) ufo->SetShown(false);
}

}  // namespace ww

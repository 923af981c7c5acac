/*
 * Offers one daily gift either once for a plain tap or doubled for a watched video. Open checks
 * the offer's record in dayShopDatas and keeps the offer in offer_, which both buttons draw on.
 * Both ways end in Take, the one place that marks the record sold and hands the item over. The
 * video's reward may run after the panel has closed, so offer_ is kept when it hides.
 */
#include "bonus/ad_x2_panel.h"

#include <algorithm>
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

constexpr Vec2 kPanelSize{820, 920};

}  // namespace

ADX2Panel::ADX2Panel(Engine& engine, GameManager& game) : Panel("ADX2Panel", engine), game_(game) {
    LayOutPanel(*this, kPanelSize);
    // The title's centre lies 55 below the top edge: 920 / 2 - 55 = 405.
    titleText = &AddTitle(*this, kPanelSize.y / 2 - 55);
    itemImage = &AddRayedPicture(*this, "itemImage", {0, 140, 0}, {400, 400}, {240, 240});
    cntText = &AddCardText(*this, "cntText", {0, -45, 0}, {400, 100}, 72);

    Button& buy = AddButton(*this, "buyBtn", "Sprite/btn_green", {-205, -270, 0}, &okText);
    buy.size = {280, 150};
    okText->size = {260, 100};
    buy.onClick = [this] { BuyBtnClick(); };
    // This button spans x -50 to 350 and the plain one -345 to -65, leaving 15 between them.
    Button& adBtn = AddButton(*this, "adBuyBtn", "Sprite/btn_yellow", {150, -270, 0}, &adText);
    adBtn.size = {400, 150};
    AddVideoMark(adBtn, *adText, "videoImage");
    adBtn.onClick = [this] { ADBuyBtnClick(); };
    AddCloseButton(*this);
}

void ADX2Panel::Open(Offer offer) {
    const auto& records = game_.myInfo.dayShopDatas;
    // An offer with no record, or one already sold, returns before offer_ is touched, so the
    // previous offer and the panel stay as they were.
    if (offer.dayid < 0 || offer.dayid >= static_cast<int>(records.size())) return;
    if (records[offer.dayid].isSell == 1) return;
    offer_ = std::move(offer);
    itemImage->picture = offer_.picture;
    cntText->text = "X" + std::to_string(offer_.cnt);
    SetAsLastSibling();
    Show();
}

void ADX2Panel::WhenShown() {
    Panel::WhenShown();
    if (const TextManager* texts = TextManager::Instance) {
        titleText->text = texts->GetShop(kShopDailyGift);
        okText->text = texts->GetShop(kShopOk);
        adText->text = texts->GetShop(kShopClaimTwice);
    }
}

void ADX2Panel::BuyBtnClick() {
    PlayEffect("Button");
    Take(offer_.cnt);
    Hide();
}

void ADX2Panel::ADBuyBtnClick() {
    PlayEffect("Button");
    // Without an ad service nothing is granted and the record stays unsold, though the panel still
    // closes.
    if (game_.bonus.adSystem) game_.bonus.adSystem->ShowAd([this] { ADBuy(); });
    Hide();
}

void ADX2Panel::ADBuy() {
    // Doubled in a wider type and then capped: 3 becomes 6, while 1,500,000,000 gives
    // 3,000,000,000, held to 2,147,483,647.
    const long long doubled = 2LL * offer_.cnt;
    Take(static_cast<int>(std::min<long long>(doubled, std::numeric_limits<int>::max())));
}

void ADX2Panel::Take(int count) {
    auto& records = game_.myInfo.dayShopDatas;
    // Checked again because time passes between opening the offer and a video's reward.
    if (offer_.dayid < 0 || offer_.dayid >= static_cast<int>(records.size())) return;
    if (records[offer_.dayid].isSell == 1) return;
    // Marked before the two steps run, so a call that came back here from either of them would
    // find the offer sold. An empty step is skipped, as calling an empty std::function throws.
    records[offer_.dayid].isSell = 1;
    if (offer_.getItem) offer_.getItem(offer_.itemID, count);
    if (offer_.markSold) offer_.markSold();
}

}  // namespace ww

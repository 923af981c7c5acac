/*
 * Runs one shop tile, from its picture and price to what a tap on it does. A tap on a priced tile
 * only opens the shared BuyOkPanel, which takes the payment; the daily gift and the free box skip
 * that confirmation and call its GetItem directly. A tile whose isSell is 1 ignores taps.
 */
#include "shop/buy_panel.h"

#include "bonus/ad_system.h"
#include "collection/card_layout.h"
#include "core/date_array.h"
#include "core/game_manager.h"
#include "platform/button.h"
#include "platform/image.h"
#include "platform/label.h"
#include "shop/buy_ok_panel.h"
#include "shop/shop_layout.h"
#include "ui/audio_manager.h"
#include "ui/panel_layout.h"

namespace ww {

namespace {

// The frame sits above the buy button; its window is the upper three quarters.
constexpr Vec2 kFrameSize{320, 426};
constexpr float kFrameY = 52;
// The button spans -265 to -165 and the frame -161 to 265, which leaves a gap of 4 between them.
constexpr float kButtonY = -215;

}  // namespace

DateTime ShopNow(const GameManager& game) {
    return game.bonus.timeChecked ? game.currentTime : game.GetGoogleDateTime();
}

BuyPanel::BuyPanel(std::string name, GameManager& game, BuyOkPanel& ok)
    : Node(std::move(name)), okPanel(&ok), game_(game) {
    size = kSize;
    frameImage =
        &AddCardPicture(*this, "frameImage", "Sprite/frame_normal", {0, kFrameY, 0}, kFrameSize);
    itemImage = &AddCardPicture(*this, "itemImage", "", {0, kFrameY + 50, 0}, {230, 230});
    cntText = &AddCardText(*this, "cntText", {0, kFrameY - 100, 0}, {300, 64}, 40);
    itemNameText =
        &AddCardText(*this, "itemNameText", {0, kFrameY - 162, 0}, {290, 56}, 30, Color::White());

    const PriceButton buy = AddPriceButton(*this, "buyBtn", {0, kButtonY, 0}, {280, 100},
                                           "priceImage", "itemPriceText");
    buyBtn = buy.button;
    priceImage = buy.icon;
    itemPriceText = buy.price;
    buyBtn->onClick = [this] { BuyBtnClick(); };
    game.engine.updates.Add(*this, [this] { ShowAffordable(); });
}

// A price the balance does not reach greys its button; a tap still brings the warning.
void BuyPanel::ShowAffordable() {
    // Tiles that cost no balance are never greyed, whatever their price field holds. dayid counts
    // only when isDay is set.
    const bool priced = !(isDay && (dayid == kDailyGift || dayid == kFreeBox)) && itemID != "dia";
    ShowPriceReached(*buyBtn, !priced || PriceReached(game_.myInfo, priceType, price));
}

void BuyPanel::ShowPrice() {
    priceImage->picture = PriceSprite(priceType);
    itemPriceText->text = std::to_string(price);
}

// Sets both the tile's flag and the player's record; a dayid outside the records marks the tile
// alone. Saving is left to the caller.
void BuyPanel::MarkDaySold() {
    isSell = 1;
    auto& records = game_.myInfo.dayShopDatas;
    if (isDay && dayid >= 0 && static_cast<size_t>(dayid) < records.size())
        records[static_cast<size_t>(dayid)].isSell = 1;
}

void BuyPanel::BuyBtnClick() {
    if (isSell == 1) return;
    PlayEffect("Button");
    if (itemID == "dia") return;  // the daily diamonds come through the double-reward panel
    if (isDay && dayid == kDailyGift) {
        MarkDaySold();
        // GetItem's reveal card takes its picture from the confirmation, and SetInfo, which would
        // set it, is not called on this path.
        okPanel->itemImage->picture = itemImage->picture;
        okPanel->GetItem(itemID, cnt);
        return;
    }
    if (isDay && dayid == kFreeBox) {
        MarkDaySold();
        ClaimFreeBox();
        return;
    }
    // Lets the confirmation mark this offer sold once paid. Null for other tiles clears an offer
    // left over from a confirmation that was closed without buying.
    okPanel->buyPanel = isDay ? this : nullptr;
    okPanel->SetInfo(itemImage->picture, itemID, cnt, priceType, price, itemNameText->text);
}

// Nothing is granted without a watched video; the shop's free-box rule then offers the box
// again on the next frame.
void BuyPanel::ClaimFreeBox() {
    if (!game_.bonus.adSystem) return;
    // The video may end after this tile is destroyed, so the callback checks the life token before
    // touching any member.
    game_.bonus.adSystem->ShowAd([this, life = LifeToken()] {
        if (life.expired()) return;
        game_.shop.freeBoxTime = ShopNow(game_).AddSeconds(kFreeBoxMinutes * 60);
        game_.myInfo.freeboxTime = DateTimeToArr(game_.shop.freeBoxTime);
        okPanel->itemImage->picture = itemImage->picture;
        okPanel->GetItem(itemID, cnt);
    });
}

// Leaves isSell unchanged; marking the tile sold is up to adAction.
void BuyPanel::AdBtnClick() {
    if (isSell == 1) return;
    PlayEffect("Button");
    if (adAction) adAction(*this);
}

}  // namespace ww

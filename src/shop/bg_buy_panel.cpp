/*
 * Sells one background for stars or diamonds. The constructor builds the controls and a per-frame
 * step that matches the buy button to the balance; SetInfo must then bind a BGSelectPanel and copy
 * its id and price before a tap can buy anything. BuyBtnClick checks ownership and balance,
 * deducts the price, marks the background owned, refreshes the other panels, saves and closes.
 */
#include "shop/bg_buy_panel.h"

#include "collection/card_layout.h"
#include "collection/show_on_top.h"
#include "core/game_manager.h"
#include "platform/button.h"
#include "platform/label.h"
#include "shop/backgrounds.h"
#include "shop/bg_panel.h"
#include "shop/bg_select_panel.h"
#include "shop/shop_layout.h"
#include "ui/audio_manager.h"
#include "ui/panel_layout.h"
#include "ui/text_manager.h"
#include "ui/warning_panel.h"

namespace ww {

namespace {

constexpr Vec2 kPanelSize{760, 1100};
constexpr Vec3 kPictureAt{0, 60, 0};
constexpr float kTitleFont = 46;  // "Confirm Purchase" is long in some languages

}  // namespace

BGBuyPanel::BGBuyPanel(Engine& engine, GameManager& game)
    : Panel("BGBuyPanel", engine), game_(game) {
    LayOutPanel(*this, kPanelSize);
    titleText = &AddTitle(*this, kPanelSize.y / 2 - 55);
    titleText->fontSize = kTitleFont;
    AddCardPicture(*this, "frame", "Sprite/frame_normal", kPictureAt,
                   BGSelectPanel::kPreviewSize + Vec2{24, 24});
    itemImage = &AddCardPicture(*this, "itemImage", "", kPictureAt, BGSelectPanel::kPreviewSize);
    const PriceButton buy = AddPriceButton(*this, "buyBtn", {0, -360, 0}, {400, 150});
    buyBtn = buy.button;
    priceImage = buy.icon;
    priceText = buy.price;
    buyBtn->onClick = [this] { BuyBtnClick(); };
    AddCloseButton(*this);
    // Tied to this node, so it runs only while the panel is shown, and reads the balance afresh
    // each time.
    engine.updates.Add(*this, [this] {
        ShowPriceReached(*buyBtn, PriceReached(game_.myInfo, priceType, price));
    });
}

void BGBuyPanel::SetInfo(BGSelectPanel& panel) {
    bGSelectPanel = &panel;
    id = panel.id;
    // A copy: BuyBtnClick charges this price even if the panel's changes later.
    price = panel.price;
    priceType = panel.priceType;
    itemImage->picture = BackgroundSprite(id);
    priceImage->picture = PriceSprite(priceType);
    priceText->text = std::to_string(price);
    ShowOnTop(*this);
}

void BGBuyPanel::WhenShown() {
    Panel::WhenShown();
    if (const TextManager* texts = TextManager::Instance)
        titleText->text = texts->GetShop(kShopConfirmPurchase);
}

void BGBuyPanel::BuyBtnClick() {
    // Once paid the purchase only closes: a second tap while it shrinks pays nothing.
    if (!bGSelectPanel || isClick || !Shown()) return;
    std::vector<int>& owned = game_.myInfo.bgs;
    // An id outside the list, or a background already owned, is never charged.
    if (id < 0 || static_cast<size_t>(id) >= owned.size() || owned[static_cast<size_t>(id)] == 1)
        return;
    PlayEffect("Button");
    // Without this check any other type would be paid in diamonds below.
    if (priceType != 0 && priceType != 1) return;
    int& balance = priceType == 0 ? game_.myInfo.star : game_.myInfo.diamond;
    // An exact balance is enough: 3000 at price 3000 leaves 0, while 2999 returns with nothing
    // changed.
    if (balance < price) {
        if (game_.home.warningPanel)
            game_.home.warningPanel->SetInfo(priceType == 0 ? WarningPanel::kStarsShort
                                                       : WarningPanel::kDiamondsShort);
        return;
    }
    balance -= price;
    owned[static_cast<size_t>(id)] = 1;
    bGSelectPanel->bgPanel.ShowBalances();
    bGSelectPanel->SetInfo(1);
    // Saved after both changes, so payment and ownership are stored together.
    game_.SaveMyInfo();
    Close();
}

}  // namespace ww

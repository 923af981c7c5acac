#include "shop/bg_select_panel.h"

#include "collection/card_layout.h"
#include "core/game_manager.h"
#include "platform/button.h"
#include "platform/label.h"
#include "shop/backgrounds.h"
#include "shop/bg_buy_panel.h"
#include "shop/bg_panel.h"
#include "shop/shop_layout.h"
#include "ui/audio_manager.h"
#include "ui/panel_layout.h"
#include "ui/text_manager.h"

namespace ww {

namespace {

constexpr Vec3 kNameAt{0, -205, 0};
constexpr Vec3 kButtonAt{0, -275, 0};
constexpr Vec2 kButtonSize{270, 96};
// Background 3 takes text 32 + 3 = 35, so the names must stay consecutive and in id order.
constexpr int kFirstName = 32;  // "other" texts 32-37 name the backgrounds

}  // namespace

BGSelectPanel::BGSelectPanel(int id_, int price_, int priceType_, BGPanel& panel,
                             BGBuyPanel& buyPanel)
    : Node("BG" + std::to_string(id_) + "SelectPanel"),
      id(id_),
      price(price_),
      priceType(priceType_),
      bGBuyPanel(&buyPanel),
      bgPanel(panel) {
    size = kSize;
    AddCardPicture(*this, "frame", "Sprite/frame_normal", kPreviewAt, kPreviewSize + Vec2{24, 24});
    previewImage =
        &AddCardPicture(*this, "previewImage", BackgroundSprite(id), kPreviewAt, kPreviewSize);
    nameText = &AddCardText(*this, "nameText", kNameAt, {310, 56}, 28);
    btn = &AddButton(*this, "btn", bgPanel.yellowBtn, kButtonAt, &okText);
    btn->size = kButtonSize;
    okText->size = {250, 70};
    okText->fontSize = 40;
    btn->onClick = [this] { BtnClick(); };

    // The lock darkens the picture, and its buy button lies over the select button, so only
    // buying is offered.
    lockObj = &AddCardPicture(*this, "lockObj", "Sprite/frame_normal", kPreviewAt,
                              kPreviewSize + Vec2{24, 24});
    lockObj->color = Color{0.11f, 0.08f, 0.16f, 0.62f};
    lockObj->raycastTarget = true;
    AddCardPicture(*lockObj, "lockIcon", "Sprite/lock", {}, {150, 150});
    const PriceButton buy = AddPriceButton(*lockObj, "buyBtn", kButtonAt - kPreviewAt, kButtonSize);
    buyBtn = buy.button;
    buy.icon->picture = PriceSprite(priceType);
    priceText = buy.price;
    priceText->text = std::to_string(price);
    buyBtn->onClick = [this] { BuyBtnClick(); };
    // Out of reach the price greys, as in the shop; a tap still brings the warning.
    bgPanel.Game().engine.updates.Add(*this, [this] {
        ShowPriceReached(*buyBtn, PriceReached(bgPanel.Game().myInfo, priceType, price));
    });
}

void BGSelectPanel::SetText() {
    if (const TextManager* texts = TextManager::Instance)
        nameText->text = texts->GetOther(kFirstName + id);
}

// A locked background shows its price in the use button's place.
void BGSelectPanel::SetInfo(int owned) {
    lockObj->SetShown(owned == 0);
    btn->SetShown(owned != 0);
}

void BGSelectPanel::BtnClick() {
    PlayEffect("Button");
    GameManager& game = bgPanel.Game();
    game.engine.settings.SetInt(kBackgroundSetting, id);
    game.engine.settings.Flush();  // the choice outlives the record's saves
    // Must follow the write above: SetOutLine reads the setting back to find which entry to mark.
    bgPanel.SetOutLine();
    game.SetBG();
}

void BGSelectPanel::BuyBtnClick() {
    PlayEffect("Button");
    // Passes the entry itself, so the purchase can read its id and price and unlock it afterwards.
    bGBuyPanel->SetInfo(*this);
}

}  // namespace ww

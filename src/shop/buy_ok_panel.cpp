#include "shop/buy_ok_panel.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "collection/card_art.h"
#include "collection/card_layout.h"
#include "collection/card_rules.h"
#include "collection/show_on_top.h"
#include "core/game_manager.h"
#include "platform/button.h"
#include "platform/canvas.h"
#include "platform/image.h"
#include "platform/label.h"
#include "shop/box_open_panel.h"
#include "shop/buy_panel.h"
#include "shop/item_result_panel.h"
#include "shop/shop_config.h"
#include "shop/shop_layout.h"
#include "shop/shop_panel.h"
#include "shop/shop_steps.h"
#include "ui/audio_manager.h"
#include "ui/panel_layout.h"
#include "ui/text_manager.h"
#include "ui/warning_panel.h"

namespace ww {

namespace {

constexpr Vec2 kPanelSize{860, 1000};
constexpr Vec3 kItemAt{0, 150, 0};
constexpr float kItemSide = 300;
constexpr float kCardScale = 0.7f;
constexpr float kFlashSeconds = 0.4f;
constexpr float kTitleFont = 46;  // "Confirm Purchase" is long in some languages

std::string Text(std::string_view group, int index) {
    return TextManager::Instance ? TextManager::Instance->Entry(group, index) : std::string();
}

// The box kind an item id opens as (0 the free normal box, 1 gold, 2 diamond, 3 legend).
std::optional<int> BoxKindOf(std::string_view itemID) {
    constexpr std::array<std::string_view, 4> kBoxes{"free", "gold", "diamond", "legend"};
    const auto box = std::find(kBoxes.begin(), kBoxes.end(), itemID);
    if (box == kBoxes.end()) return std::nullopt;
    return static_cast<int>(box - kBoxes.begin());
}

// Balances are 32-bit; a sum past the end stays at the end.
void Gain(int& balance, int amount) {
    balance = static_cast<int>(
        std::clamp<std::int64_t>(std::int64_t{balance} + amount, INT_MIN, INT_MAX));
}

std::string CardName(int card) {
    return IsUpgradeCard(card) ? Text("upgrade", card - kFirstUpgradeCard) : Text("cat", card);
}

}  // namespace

BuyOkPanel::BuyOkPanel(Engine& engine, GameManager& game, Node& layer)
    : Panel("BuyOkPanel", engine), game_(game) {
    LayOutPanel(*this, kPanelSize);
    titleText = &AddTitle(*this, kPanelSize.y / 2 - 55);
    titleText->fontSize = kTitleFont;
    AddCardPicture(*this, "light", "Sprite/card_light", kItemAt, {kItemSide + 80, kItemSide + 80});
    itemImage = &AddCardPicture(*this, "itemImage", "", kItemAt, {kItemSide, kItemSide});
    nameText = &AddCardText(*this, "nameText", {0, -55, 0}, {760, 80}, 54);
    countText = &AddCardText(*this, "countText", {0, -135, 0}, {400, 80}, 52);

    const PriceButton buy = AddPriceButton(*this, "buyBtn", {0, -320, 0}, {420, 150});
    buyBtn = buy.button;
    priceImage = buy.icon;
    priceText = buy.price;
    buyBtn->onClick = [this] { BuyBtnClick(); };
    AddCloseButton(*this);
    engine.updates.Add(*this, [this] {
        ShowPriceReached(*buyBtn, PriceReached(game_.myInfo, priceType, price));
    });
    Build(layer);
}

// The reveal card with its dimming layer, and the flash, live beside the confirmation so
// that they outlast it.
void BuyOkPanel::Build(Node& layer) {
    Image& dim = layer.Add<Image>("shopResultMask");
    dim.localPosition = {kCanvasSize.x / 2, kCanvasSize.y / 2, 0};
    dim.size = kCanvasSize;
    dim.color = Color{0, 0, 0, 0.6f};
    dim.raycastTarget = true;  // nothing under the card reacts while it is up
    engine.scene.PinToScreen(dim, ScreenEdge::Whole);
    dim.SetShown(false);
    resultMask_ = &dim;
    resultPanel = &layer.Add<ItemResultPanel>("ShopResultPanel", engine, 360);
    resultPanel->localPosition = {kCanvasSize.x / 2, kCanvasSize.y / 2 + 60, 0};
    resultPanel->dimMask = &dim;

    flash = &layer.Add<Image>("shopFlash");
    flash->localPosition = dim.localPosition;
    flash->size = kCanvasSize;
    engine.scene.PinToScreen(*flash, ScreenEdge::Whole);
    flash->SetShown(false);
}

void BuyOkPanel::WhenShown() {
    Panel::WhenShown();
    titleText->text = Text("shop", kShopConfirmPurchase);
}

void BuyOkPanel::SetInfo(const std::string& itemSprite, const std::string& id, int cnt, int type,
                         int cost, const std::string& name) {
    itemImage->localScale = {1, 1};
    itemImage->picture = itemSprite;
    itemID = id;
    itemCnt = cnt;
    priceType = type;
    price = cost;
    itemName = name;
    priceImage->picture = PriceSprite(priceType);
    nameText->SetShown(true);
    nameText->text = name;
    countText->text = "X" + std::to_string(cnt);
    countText->SetShown(!BoxKindOf(id));  // a box is one box
    if (const auto card = CardOfItem(id)) {
        itemImage->localScale = {kCardScale, kCardScale};
        nameText->text = itemName = CardName(*card);
    }
    priceText->text = std::to_string(price);
    ShowOnTop(*this);
}

void BuyOkPanel::BuyBtnClick() {
    if (!Shown() || isClick) return;  // one payment per confirmation
    PlayEffect("Button");
    MyInfo& info = game_.myInfo;
    ShopPanel* shop = ShopPanel::Instance;
    // A price below zero (a tampered daily record) sells nothing.
    if ((priceType == 0 || priceType == 1) && price >= 0) {
        int& balance = priceType == 0 ? info.star : info.diamond;
        if (balance < price) {
            // Hidden before the warning opens, so each leaves the panel stack in turn.
            Hide();
            game_.SaveMyInfo();
            if (game_.home.warningPanel)
                game_.home.warningPanel->SetInfo(priceType == 0 ? WarningPanel::kStarsShort
                                                           : WarningPanel::kDiamondsShort);
            return;
        }
        balance -= price;
        if (shop) shop->ShowBalances();
        if (const auto box = BoxKindOf(itemID))
            if (int* counter = BoxOpenPanel::Counter(info, *box)) ++*counter;
        // A daily offer is taken once, whatever it was paid with.
        if (buyPanel && buyPanel->isDay) buyPanel->MarkDaySold();
        GetItem(itemID, itemCnt);
    }
    buyPanel = nullptr;
    Hide();
    game_.SaveMyInfo();
}

void BuyOkPanel::GetItem(const std::string& itemid, int cnt) {
    MyInfo& info = game_.myInfo;
    const bool box = BoxKindOf(itemid).has_value();
    if (cnt <= 0 && !box) {  // nothing to grant, and nothing taken away
        Hide();
        return;
    }
    if (itemid == "star" || itemid == "dia") {
        const bool star = itemid == "star";
        Gain(star ? info.star : info.diamond, cnt);
        Reveal(Text("shop", star ? 1 : 2), cnt);
        if (ShopPanel* shop = ShopPanel::Instance) shop->IncreaseMoney(star ? 0 : 1);
        Hide();
        return;
    }
    if (box) {
        // Hidden first: the box screen then takes the top of the panel stack.
        Hide();
        if (game_.shop.boxOpenPanel) game_.shop.boxOpenPanel->SetBoxID(*BoxKindOf(itemid));
        return;
    }
    const auto card = CardOfItem(itemid);
    if (!card) {
        Hide();
        return;
    }
    const bool first = GiveCard(game_, *card, cnt);
    Reveal(CardName(*card), cnt);
    resultPanel->newObj->SetShown(first);
    if (!IsUpgradeCard(*card)) {
        // The same glow, frame and words as the card has on the box screen.
        const auto rarity = static_cast<size_t>(*card % 4);
        const std::string light =
            game_.shop.boxOpenPanel ? game_.shop.boxOpenPanel->itemlightSprites[rarity] : "";
        resultPanel->SetRarity(static_cast<int>(rarity), light,
                               Text("upgrade", kUpgradeFirstRarity + static_cast<int>(rarity)),
                               kRarityColors[rarity]);
    }
}

void BuyOkPanel::Reveal(const std::string& name, int cnt) {
    resultPanel->SetShown(false);  // a card already up pops up again with the new item
    resultPanel->SetItem(itemImage->picture, name, cnt);
    resultPanel->newObj->SetShown(false);
    resultMask_->SetAsLastSibling();
    resultPanel->SetAsLastSibling();
    resultPanel->SetShown(true);
    FlashOut();
}

void BuyOkPanel::FlashOut() {
    engine.animations.KillAll(*flash);
    flash->color = Color::White();
    flash->SetAsLastSibling();
    flash->SetShown(true);
    engine.animations.Fade(*flash, 0, kFlashSeconds).OnComplete([this] {
        flash->color = Color::White();
        flash->SetShown(false);
    });
}

}  // namespace ww

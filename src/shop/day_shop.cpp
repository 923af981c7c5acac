#include "shop/day_shop.h"

#include <algorithm>
#include <charconv>
#include <system_error>

#include "bonus/ad_x2_panel.h"
#include "bonus/day_change.h"
#include "collection/card_art.h"
#include "collection/card_layout.h"
#include "core/date_array.h"
#include "core/game_manager.h"
#include "platform/button.h"
#include "platform/image.h"
#include "platform/label.h"
#include "shop/box_open_panel.h"
#include "shop/buy_ok_panel.h"
#include "shop/buy_panel.h"
#include "ui/audio_manager.h"
#include "ui/panel_layout.h"
#include "ui/text_manager.h"

namespace ww {

namespace {

// The gift and its video button on top, the three offers in a row, the refill button below.
// Rows and the button line up with the other pages' offers and their button.
constexpr Vec3 kGiftAt{-200, 190, 0};
constexpr Vec3 kGiftAdAt{200, 160, 0};
constexpr float kOffersY = -350;
// The three offers a little smaller than the shop's, so they keep inside the panel's frame.
constexpr float kOfferScale = 0.88f;
constexpr float kOfferStep = (BuyPanel::kSize.x + 20) * kOfferScale;
constexpr Vec3 kRefillAt{0, -745, 0};
constexpr Vec2 kRefillSize{500, 130};
constexpr int kCardCount = 28;
constexpr int kCatCount = 24;
constexpr int kStarPicture = 29;  // in the box screen's item pictures, after the cards and cash
constexpr int kDiaPicture = 30;

// The card an offer's item id names, or -1 when it names none.
int CardOf(const std::string& itemID) {
    int card = -1;
    const char* end = itemID.data() + itemID.size();
    const auto read = std::from_chars(itemID.data(), end, card);
    return read.ec == std::errc{} && read.ptr == end && card >= 0 && card < kCardCount ? card : -1;
}

std::string CardName(const TextManager& texts, int card) {
    if (card < 0) return {};
    return card < kCatCount ? texts.GetCat(card) : texts.GetUpgrade(card - kCatCount);
}

}  // namespace

DayShop::DayShop(Engine& engine, GameManager& game, BuyOkPanel& okPanel)
    : Node("DayShop"), engine_(engine), game_(game) {
    boxOpenPanel = game.shop.boxOpenPanel;
    Build(okPanel);
    BuildRefill();
    engine_.updates.Add(*this, [this] { EveryFrame(); });
    game_.shop.dayShop = this;
}

DayShop::~DayShop() {
    if (game_.shop.dayShop == this) game_.shop.dayShop = nullptr;
}

void DayShop::Build(BuyOkPanel& okPanel) {
    for (std::size_t i = 0; i < kOfferCount; ++i) {
        const std::string name =
            i == kGiftRecord ? "DayGiftPanel" : "DayOffer" + std::to_string(i) + "Panel";
        BuyPanel& offer = Add<BuyPanel>(name, game_, okPanel);
        offer.localPosition = i == kGiftRecord
                                  ? kGiftAt
                                  : Vec3{(static_cast<float>(i) - 2) * kOfferStep, kOffersY, 0};
        if (i != kGiftRecord) offer.localScale = {kOfferScale, kOfferScale};
        offer.isDay = true;
        offer.dayid = static_cast<int>(i);
        offer.priceType = 0;  // the card offers cost stars
        buyPanels.push_back(&offer);

        Image& lock = Add<Image>("lockImage" + std::to_string(i));
        lock.picture = "Sprite/cover_round";
        lock.color = Color{0, 0, 0, 0.55f};
        lock.localPosition = offer.localPosition;
        lock.size = BuyPanel::kSize;
        lock.raycastTarget = true;  // a sold offer's buttons stay out of reach
        Image& stamp = lock.Add<Image>("stamp");
        stamp.picture = "Sprite/sold_out";
        stamp.size = {300, 300};
        Label& words = AddCardText(stamp, "soldText", {0, 4, 0}, {200, 80}, 44, Color::White());
        words.localRotationDeg = 14;  // along the stamp's slant
        lock.SetShown(false);
        lockImages.push_back(&lock);
        soldTexts.push_back(&words);
    }

    // The gift: taken once by its buy button, or through the double-reward panel.
    BuyPanel& gift = *buyPanels[kGiftRecord];
    gift.adAction = [this, &okPanel](BuyPanel& offer) {
        if (!game_.bonus.aDX2Panel) return;
        ADX2Panel::Offer taken;
        taken.dayid = offer.dayid;
        taken.itemID = offer.itemID;
        taken.cnt = offer.cnt;
        taken.picture = offer.itemImage->picture;
        taken.getItem = [&okPanel, picture = taken.picture](const std::string& id, int cnt) {
            okPanel.itemImage->picture = picture;
            okPanel.GetItem(id, cnt);
        };
        taken.markSold = [&offer] { offer.MarkDaySold(); };
        game_.bonus.aDX2Panel->Open(std::move(taken));
    };
    giftAdBtn = &AddButton(*this, "giftAdBtn", "Sprite/btn_yellow", kGiftAdAt, &giftAdText);
    giftAdBtn->size = {400, 160};
    AddVideoMark(*giftAdBtn, *giftAdText);
    giftAdBtn->onClick = [&gift] { gift.AdBtnClick(); };
    giftTitleText =
        &AddCardText(*this, "giftTitleText", kGiftAdAt + Vec3{0, 180, 0}, {440, 130}, 48);
}

void DayShop::BuildRefill() {
    resetBtn = &AddButton(*this, "resetBtn", "Sprite/btn_green", kRefillAt, &timerText);
    resetBtn->size = kRefillSize;
    AddVideoMark(*resetBtn, *timerText);
    resetBtn->onClick = [this] { ResetBtnClick(); };
    // The words between the video mark and the refresh arrows.
    timerText->localPosition.x = 0;
    timerText->size.x = kRefillSize.x - 240;
    Image& icon = resetBtn->Add<Image>("refreshIcon");
    icon.picture = "Sprite/icon_refresh";
    icon.localPosition = {kRefillSize.x / 2 - 64, 6, 0};
    icon.size = {84, 84};

    // Beside the button, not in it, so that a tap on the cover never reaches the button.
    maskObj = &Add<Image>("maskObj");
    maskObj->picture = "Sprite/cover_round";
    maskObj->color = Color{0.1f, 0.08f, 0.12f, 0.55f};
    maskObj->localPosition = kRefillAt;
    maskObj->size = kRefillSize - Vec2{8, 24};
    maskObj->raycastTarget = true;
    newObj = &resetBtn->Add<Image>("newObj");
    newObj->picture = "Sprite/badge";
    newObj->localPosition = {kRefillSize.x / 2 - 20, kRefillSize.y / 2 - 20, 0};
    newObj->size = {64, 64};
}

std::string DayShop::Picture(std::size_t record) const {
    if (!boxOpenPanel) return {};
    const auto& pictures = boxOpenPanel->itemSprites;
    const std::string& itemID = game_.myInfo.dayShopDatas[record].itemID;
    // An item the shop does not know shows no picture rather than a wrong one.
    const int index = record != kGiftRecord ? CardOf(itemID)
                                            : (itemID == "star" ? kStarPicture : kDiaPicture);
    const bool known = index >= 0 && static_cast<std::size_t>(index) < pictures.size();
    return known ? pictures[static_cast<std::size_t>(index)] : std::string{};
}

void DayShop::SetItem() {
    const auto& records = game_.myInfo.dayShopDatas;
    for (std::size_t i = 0; i < buyPanels.size() && i < records.size(); ++i) ShowOffer(i);
    if (const TextManager* texts = TextManager::Instance) {
        giftTitleText->text = texts->GetShop(kShopDailyGift);
        giftAdText->text = texts->GetShop(kShopClaimTwice);
        for (Label* sold : soldTexts) sold->text = texts->GetShop(kShopSoldOut);
    }
    SetLockImage();
}

void DayShop::ShowOffer(std::size_t i) {
    BuyPanel& offer = *buyPanels[i];
    const DayShopData& record = game_.myInfo.dayShopDatas[i];
    const TextManager* texts = TextManager::Instance;
    offer.itemID = record.itemID;
    offer.cnt = record.cnt;
    offer.isSell = record.isSell;
    offer.price = record.price;
    offer.itemImage->picture = Picture(i);
    offer.cntText->text = "X" + std::to_string(record.cnt);
    if (i == kGiftRecord) {
        // The daily gift costs nothing; its diamonds come only through the video button.
        const bool diamonds = record.itemID == "dia";
        offer.priceImage->SetShown(false);
        offer.itemPriceText->text = texts ? texts->GetShop(kShopFree) : "";
        offer.buyBtn->SetShown(!diamonds);
        offer.itemNameText->text =
            texts ? texts->GetShop(diamonds ? kShopDiamonds : kShopStars) : "";
        return;
    }
    // An offer whose card the game does not know is never sold.
    const int card = CardOf(record.itemID);
    if (card < 0) offer.isSell = 1;
    const CardData* data = card < 0 ? nullptr : game_.GetCardData(card);
    const int rarity = data ? std::clamp(data->rarity, 0, 3) : 0;
    offer.frameImage->picture = kFrameSprites[static_cast<std::size_t>(rarity)];
    offer.ShowPrice();
    offer.itemNameText->text = texts ? CardName(*texts, card) : "";
}

void DayShop::SetLockImage() {
    for (std::size_t i = 0; i < lockImages.size() && i < buyPanels.size(); ++i)
        lockImages[i]->SetShown(buyPanels[i]->isSell == 1);
}

void DayShop::EveryFrame() {
    SetLockImage();
    // Until the return check has set the game's clock there is no now to measure against.
    if (game_.bonus.timeChecked)
        KeepCoolDownWithin(game_.shop.dayShopResetTime, game_.myInfo.dayShopResetTime,
                           game_.currentTime, kRefillSeconds);
    const std::int64_t remaining =
        CoolDownLeft(game_.shop.dayShopResetTime, game_.currentTime, kRefillSeconds);
    const bool cooling = remaining > 0;
    if (!cooling) {
        if (const TextManager* texts = TextManager::Instance)
            timerText->text = texts->GetShop(kShopRefresh);
    } else {
        timerText->text = CoolDownText(remaining);
    }
    maskObj->SetShown(cooling);
    newObj->SetShown(!cooling);
}

void DayShop::ResetBtnClick() {
    PlayEffect("Button");
    if (!game_.bonus.adSystem) return;
    game_.bonus.adSystem->ShowAd([this, life = LifeToken()] {
        if (!life.expired()) SetNewItem();
    });
}

void DayShop::SetNewItem() {
    game_.SetDayShopNewItem();
    SetItem();
    game_.shop.dayShopResetTime = game_.currentTime.AddSeconds(kRefillSeconds);
    game_.myInfo.dayShopResetTime = DateTimeToArr(game_.shop.dayShopResetTime);
}

}  // namespace ww

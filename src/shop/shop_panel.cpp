/*
 * Runs the shop window: two balance counters, three tabs, and a page of offers behind each tab.
 * The constructor builds everything once and opens the daily page; after that ShopOpen only
 * switches what is shown. While the window is up, EveryFrame keeps the free box's cool-down and
 * the counters in step with the player's record. IncreaseMoney animates a counter instead, and
 * SyncBalances leaves that counter alone until the count ends. WhenHidden stops the turning lights
 * and puts away the pop-ups that belong to a purchase.
 */
#include "shop/shop_panel.h"

#include <algorithm>
#include <cstdlib>

#include "bonus/day_change.h"
#include "collection/card_art.h"
#include "collection/card_layout.h"
#include "collection/count_up.h"
#include "collection/show_on_top.h"
#include "core/game_manager.h"
#include "platform/button.h"
#include "platform/label.h"
#include "shop/box_reward_info_panel.h"
#include "shop/buy_ok_panel.h"
#include "shop/buy_panel.h"
#include "shop/day_shop.h"
#include "shop/item_result_panel.h"
#include "shop/shop_layout.h"
#include "ui/audio_manager.h"
#include "ui/panel_layout.h"
#include "ui/text_manager.h"
#include "ui/warning_panel.h"

namespace ww {

// Null until a shop is constructed and again after that shop is destroyed, so it is tested before
// use, as OpenShopAt does.
ShopPanel* ShopPanel::Instance = nullptr;

namespace {

constexpr Vec2 kPanelSize{1040, 1640};
constexpr float kCounterY = 640;
constexpr float kTabY = 505;
constexpr float kTabStep = 150;
// Offers stand in two columns and two rows; a last odd one is centred.
constexpr float kColumnX = 230;
// The rows are 540 apart, which leaves a gap of 10 between offers 530 tall.
constexpr std::array<float, 2> kRowY{190, -350};
// The lower row ends at -615 and this button, 110 tall, begins at -645, so the two do not touch.
constexpr float kInfoButtonY = -700;
constexpr int kFreeBoxSeconds = BuyPanel::kFreeBoxMinutes * 60;
constexpr int kFreeBoxName = 12;
constexpr float kTitleFont = 46;  // the longest page titles fit the ribbon on one line

// With three offers, the first two stand at (-230, 190) and (230, 190) and the third, alone in its
// row, at (0, -350). Indexes from 4 on would stay in the lower row, so a page has room for four.
Vec3 OfferPosition(size_t index, size_t count) {
    const float y = kRowY[std::min<size_t>(index / 2, kRowY.size() - 1)];
    if (index + 1 == count && count % 2 == 1) return {0, y, 0};
    return {index % 2 ? kColumnX : -kColumnX, y, 0};
}

// The picture a box item shows.
std::string BoxSprite(const std::string& itemID) {
    if (itemID == "gold") return "Sprite/box_gold";
    if (itemID == "diamond") return "Sprite/box_diamond";
    if (itemID == "legend") return "Sprite/box_legend";
    return "Sprite/box_normal";
}

// The card test comes before BoxSprite, which answers any id it does not recognise with the normal
// box.
std::string OfferSprite(const std::string& itemID) {
    if (itemID == "star") return kStarSprite;
    if (itemID == "dia") return kDiaSprite;
    if (const auto card = CardOfItem(itemID)) return CardSprite(*card);
    return BoxSprite(itemID);
}

// Boxes stand in frames of their rank; currencies in the gold one.
std::string OfferFrame(const std::string& itemID) {
    if (itemID == "gold") return kFrameSprites[1];
    if (itemID == "diamond") return kFrameSprites[2];
    if (itemID == "legend" || itemID == "star" || itemID == "dia") return kFrameSprites[3];
    return kFrameSprites[0];
}

}  // namespace

ShopPanel::ShopPanel(Engine& engine, GameManager& game, BuyOkPanel& okPanel)
    : Panel("ShopPanel", engine), game_(game) {
    // Set before the children are built.
    Instance = this;
    LayOutPanel(*this, kPanelSize);
    titleText = &AddTitle(*this, kPanelSize.y / 2 - 50);
    titleText->fontSize = kTitleFont;
    BuildHeader();
    BuildPages(okPanel);
    AddCloseButton(*this).onClick = [this] { xBtnClick(); };
    // This comes last because ShopOpen uses the title, the tabs, the pages and the reward button,
    // which the calls above create.
    ShopOpen(kDailyPage);
}

ShopPanel::~ShopPanel() {
    // A panel destroyed after another one was constructed must not clear the newer one's pointer.
    if (Instance == this) Instance = nullptr;
}

void ShopPanel::BuildHeader() {
    starText = &AddBalanceCounter(*this, "starText", kStarSprite, {-230, kCounterY, 0});
    diaText = &AddBalanceCounter(*this, "diaText", kDiaSprite, {230, kCounterY, 0});
    constexpr std::array<const char*, kPageCount> kTabIcons{"Sprite/gift", "Sprite/box_gold",
                                                            "Sprite/star"};
    for (int page = 0; page < kPageCount; ++page) {
        Button& tab = Add<Button>("tab" + std::to_string(page));
        tab.picture = "Sprite/tab";
        // Pages 0, 1 and 2 put their tabs at x -150, 0 and 150.
        tab.localPosition = {static_cast<float>(page - 1) * kTabStep, kTabY, 0};
        tab.size = {128, 128};
        // The page is captured by value, so each tab keeps its own number after the loop ends.
        tab.onClick = [this, page] {
            PlaySound();
            ShopOpen(page);
        };
        AddCardPicture(tab, "icon", kTabIcons[static_cast<size_t>(page)], {}, {92, 92});
        btns[static_cast<size_t>(page)] = &tab;
    }
}

void ShopPanel::BuildPages(BuyOkPanel& okPanel) {
    // The page nodes are made first, since the daily shop and the offers below are added to them.
    for (int page = 0; page < kPageCount; ++page)
        shopList[static_cast<size_t>(page)] = &Add<Node>("page" + std::to_string(page));

    // Page 0 is the daily shop, with its refill button.
    DayShop& daily = Page(kDailyPage).Add<DayShop>(engine, game_, okPanel);
    dayShopResetBtn = daily.resetBtn;

    ShopOffers loaded = LoadShopOffers(engine.resources);
    offersProblem = loaded.problem;
    BuildFreeBox(okPanel);
    // Three loaded boxes make four offers in two full rows; two make three, the last centred
    // below.
    const size_t boxCount = loaded.boxes.size() + 1;  // the free box comes first
    for (size_t i = 0; i < loaded.boxes.size(); ++i) {
        const ShopOffer& offer = loaded.boxes[i];
        // The index is shifted by one because place 0 belongs to the free box.
        BuyPanel& panel = AddOffer(Page(kBoxPage), okPanel, offer, offer.itemID + "BoxPanel",
                                   OfferPosition(i + 1, boxCount));
        // A turning light behind the box.
        if (lights.size() > i) {
            Image& light = AddCardPicture(panel, "light", "Sprite/light_rays",
                                          panel.itemImage->localPosition, {330, 330});
            // The light was added after the picture, so it takes the picture's place in the child
            // order to be drawn behind it.
            light.SetSiblingIndex(panel.itemImage->SiblingIndex());
            lights[i] = &light;
        }
    }
    for (size_t i = 0; i < loaded.stars.size(); ++i) {
        AddOffer(Page(kStarPage), okPanel, loaded.stars[i],
                 "starPack" + std::to_string(i) + "Panel", OfferPosition(i, loaded.stars.size()));
    }

    Button& info =
        AddButton(*this, "rewardInfoBtn", "Sprite/btn_blue", {0, kInfoButtonY, 0}, &rewardInfoText);
    info.size = {440, 110};
    rewardInfoText->size = {400, 80};
    rewardInfoText->fontSize = 44;
    info.onClick = [this] { RewardInfoPanelOpen(); };
    rewardInfoBtn = &info;
}

BuyPanel& ShopPanel::AddOffer(Node& page, BuyOkPanel& okPanel, const ShopOffer& offer,
                              std::string name, Vec3 at) {
    // Offers are added boxes first, then star packs, and itemNameTexts keeps that order, which
    // SetText relies on to find the names. The free box is built elsewhere and stays out of both
    // lists.
    BuyPanel& panel = page.Add<BuyPanel>(std::move(name), game_, okPanel);
    panel.localPosition = at;
    panel.itemID = offer.itemID;
    panel.cnt = offer.cnt;
    panel.priceType = offer.priceType;
    panel.price = offer.price;
    panel.frameImage->picture = OfferFrame(offer.itemID);
    panel.itemImage->picture = OfferSprite(offer.itemID);
    panel.cntText->text = "X" + std::to_string(offer.cnt);
    // A count is shown for currencies and cards; on a box it stays hidden.
    panel.cntText->SetShown(offer.itemID == "star" || offer.itemID == "dia" ||
                            CardOfItem(offer.itemID));
    panel.ShowPrice();
    offers.push_back(&panel);
    itemNameTexts.push_back(panel.itemNameText);
    return panel;
}

// The free box: a daily-record offer (record 4) paid by a video, with a cover and a timer
// while it cools down and a marker once it is back.
void ShopPanel::BuildFreeBox(BuyOkPanel& okPanel) {
    BuyPanel& panel = Page(kBoxPage).Add<BuyPanel>("freeBoxPanel", game_, okPanel);
    // The count of 2 keeps the free box in the left column of the top row, at (-230, 190), however
    // many boxes follow it.
    panel.localPosition = OfferPosition(0, 2);
    panel.itemID = "free";
    panel.isDay = true;
    panel.dayid = BuyPanel::kFreeBox;
    panel.itemImage->picture = BoxSprite("free");
    panel.cntText->SetShown(false);
    panel.priceImage->picture = "Sprite/ad_video";
    freeText = panel.itemPriceText;
    freeBoxPanel = &panel;

    // The cover is added after the offer's own parts and before the timer row, so it dims the
    // offer and takes its taps while the countdown stays readable on top.
    freeBoxMask = &AddCardPicture(panel, "freeBoxMask", "Sprite/frame_normal", {}, panel.size);
    freeBoxMask->color = Color{0.11f, 0.08f, 0.16f, 0.72f};
    freeBoxMask->raycastTarget = true;  // a box cooling down takes no taps
    Image& row = AddCardPicture(panel, "freeboxTimerRow", "Sprite/gauge_back",
                                panel.buyBtn->localPosition, {280, 96});
    freeboxTimerRow = &row;
    freeboxTimerText =
        &AddCardText(row, "freeboxTimerText", {0, 2, 0}, {260, 80}, 50, Color::White());
    boxNewObj = &AddCardPicture(panel, "boxNewObj", "Sprite/badge", {140, 248, 0}, {64, 64});
}

void ShopPanel::ShopOpen(int page) {
    // A page number outside the tabs, such as -1 or 3, opens the daily page.
    id = page >= 0 && page < kPageCount ? page : kDailyPage;
    if (const TextManager* texts = TextManager::Instance) titleText->text = texts->GetShopTitle(id);
    if (dayShopResetBtn) dayShopResetBtn->SetShown(id == kDailyPage);
    rewardInfoBtn->SetShown(id == kBoxPage);
    for (int i = 0; i < kPageCount; ++i) {
        shopList[static_cast<size_t>(i)]->SetShown(i == id);
        btns[static_cast<size_t>(i)]->color = i == id ? Color::White() : disColor;
    }
}

// The page is chosen before the window is brought up, so the player does not see the previously
// open one first.
void OpenShopAt(GameManager& game, int page) {
    if (ShopPanel::Instance) ShopPanel::Instance->ShopOpen(page);
    if (game.shop.shopPanel) ShowOnTop(*game.shop.shopPanel);
}

void ShopPanel::WhenShown() {
    Panel::WhenShown();
    ShowBalances();
    SetText();
    // Turns left from an earlier showing are ended first, or two would run on the same light. Each
    // loop adds a further `rot` at an even speed, so the light turns on without jumping back.
    for (Image* light : lights) {
        if (!light) continue;
        engine.animations.KillAll(*light);
        engine.animations.Rotate(*light, rot, 0.2f)
            .SetRelative()
            .SetEase(Ease::Linear)
            .SetLoops(-1, LoopType::Incremental);
    }
    // The free box is brought up to date here as well, so its cover and timer do not wait for the
    // first EveryFrame.
    FreeBoxUpdate();
}

void ShopPanel::EveryFrame() {
    Panel::EveryFrame();
    FreeBoxUpdate();
    SyncBalances();
}

void ShopPanel::WhenHidden() {
    Panel::WhenHidden();
    for (Image* light : lights)
        if (light) engine.animations.KillAll(*light);
    // The confirmation panel is reached through the free box's pointer to it. The result card
    // normally hides its mask at the end of its own closing animation, so when the shop goes away
    // first, card and mask are both hidden here.
    BuyOkPanel& okPanel = *freeBoxPanel->okPanel;
    okPanel.Hide();
    okPanel.resultPanel->SetShown(false);
    if (okPanel.resultPanel->dimMask) okPanel.resultPanel->dimMask->SetShown(false);
    if (game_.home.warningPanel) game_.home.warningPanel->Hide();
}

void ShopPanel::SetText() {
    const TextManager* texts = TextManager::Instance;
    if (!texts) return;
    titleText->text = texts->GetShopTitle(id);
    rewardInfoText->text = texts->GetShop(kShopBoxContents);
    // The position in the list is the name's number: with three boxes, the first star pack takes
    // name 3.
    for (size_t i = 0; i < itemNameTexts.size(); ++i)
        itemNameTexts[i]->text = texts->GetShopItemName(static_cast<int>(i));
    freeBoxPanel->itemNameText->text = texts->GetShop(kFreeBoxName);
    freeText->text = texts->GetShop(kShopFree);
}

void ShopPanel::ShowBalances() {
    // Both counts are stopped first, since one still running would write over the exact figures
    // set below.
    for (CorHandle& count : counts_) engine.sequences.Stop(count);
    starText->text = std::to_string(game_.myInfo.star);
    diaText->text = std::to_string(game_.myInfo.diamond);
}

// Counts a counter, 0 for stars or 1 for diamonds, from the number on its label to the balance in
// the record; other values do nothing. Call it once the record holds the new balance and before
// SyncBalances next runs, which would write the final number and leave nothing to count.
void ShopPanel::IncreaseMoney(int which) {
    if (which != 0 && which != 1) return;
    Label& label = which == 0 ? *starText : *diaText;
    const int balance = which == 0 ? game_.myInfo.star : game_.myInfo.diamond;
    // The start is what the player sees. If a count from 120 to 170 is interrupted at 150 by a
    // balance of 200, the new one goes from 150 to 200. A label without a number reads as 0.
    const int shown = static_cast<int>(std::strtol(label.text.c_str(), nullptr, 10));
    CorHandle& count = counts_[static_cast<size_t>(which)];
    engine.sequences.Stop(count);
    count = engine.sequences.Start(CountUp(engine.clock, label, balance, shown), this);
}

// Picks up balance changes that came without IncreaseMoney. A counter still counting is skipped,
// or the animation would be overwritten on the next frame.
void ShopPanel::SyncBalances() {
    const std::array<std::pair<Label*, int>, 2> counters{std::pair{starText, game_.myInfo.star},
                                                         std::pair{diaText, game_.myInfo.diamond}};
    for (size_t i = 0; i < counters.size(); ++i) {
        if (engine.sequences.IsRunning(counts_[i])) continue;
        const std::string balance = std::to_string(counters[i].second);
        // The label is written only when its text differs, as this runs every frame.
        if (counters[i].first->text != balance) counters[i].first->text = balance;
    }
}

void ShopPanel::FreeBoxUpdate() {
    // A clock turned back never makes the wait longer than one cool-down; the moment itself
    // is only put right once the game's clock is set.
    const DateTime now = ShopNow(game_);
    if (game_.bonus.timeChecked)
        KeepCoolDownWithin(game_.shop.freeBoxTime, game_.myInfo.freeboxTime, now, kFreeBoxSeconds);
    const std::int64_t remaining = CoolDownLeft(game_.shop.freeBoxTime, now, kFreeBoxSeconds);
    // The timer row, the cover, the marker and isSell all follow from this one test, so they
    // cannot disagree. isSell is set anew on each update, so a value written to it elsewhere does
    // not last while the shop is shown.
    const bool cooling = remaining > 0;
    freeboxTimerRow->SetShown(cooling);
    freeBoxMask->SetShown(cooling);
    freeBoxPanel->isSell = cooling ? 1 : 0;
    boxNewObj->SetShown(!cooling);
    if (cooling) freeboxTimerText->text = CoolDownText(remaining);
}

void ShopPanel::RewardInfoPanelOpen() {
    PlayEffect("Button");
    if (game_.shop.boxRewardInfoPanel) ShowOnTop(*game_.shop.boxRewardInfoPanel);
}

void ShopPanel::PlaySound() { PlayEffect("Button"); }

void ShopPanel::xBtnClick() {
    PlayEffect("Button");
    if (game_.home.warningPanel) game_.home.warningPanel->Hide();
    Hide();
}

}  // namespace ww

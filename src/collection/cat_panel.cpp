#include "collection/cat_panel.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "collection/card_art.h"
#include "collection/card_desc_panel.h"
#include "collection/card_layout.h"
#include "collection/card_panel.h"
#include "collection/card_rules.h"
#include "collection/count_up.h"
#include "collection/show_on_top.h"
#include "core/game_manager.h"
#include "platform/button.h"
#include "platform/label.h"
#include "platform/scroll_strip.h"
#include "shop/shop_panel.h"
#include "ui/audio_manager.h"
#include "ui/panel_layout.h"
#include "ui/text_manager.h"

namespace ww {

namespace {

constexpr Vec2 kPanelSize{1040, 1640};
constexpr Vec2 kStripSize{CatPanel::kPageWidth, 1150};
constexpr float kStripY = -150;
constexpr float kCounterY = 640;
constexpr float kTabY = 505;
constexpr float kTabStep = 140;
constexpr Vec2 kTileOffset{225, 285};  // the four tiles of a page sit in two rows of two
constexpr float kPageSeconds = 1;
constexpr float kSnapSeconds = 0.3f;
constexpr int kFirstTitle = 4;  // "upgrade" texts 4-10 title the pages

// Page 0 holds the upgrade cards, page e + 1 the four cats of element e.

Label& AddCounter(Node& panel, std::string name, std::string icon, float x) {
    Image& back = panel.Add<Image>(name + "Back");
    back.picture = "Sprite/gauge_back";
    back.localPosition = {x, kCounterY, 0};
    back.size = {380, 84};
    Image& picture = panel.Add<Image>(name + "Icon");
    picture.picture = std::move(icon);
    picture.localPosition = {x - 175, kCounterY, 0};
    picture.size = {110, 110};
    Label& label = panel.Add<Label>(std::move(name));
    // Clear of the plus button at the back's right end; long balances shrink to fit.
    label.localPosition = {x - 10, kCounterY, 0};
    label.size = {210, 70};
    label.fontSize = 46;
    label.bold = true;
    return label;
}

}  // namespace

CatPanel::CatPanel(Engine& engine, GameManager& game) : Panel("CatPanel", engine), game_(game) {
    LayOutPanel(*this, kPanelSize);
    titleText = &AddTitle(*this, kPanelSize.y / 2 - 50);
    BuildHeader();
    BuildPages();
    Button& close = AddCloseButton(*this);
    close.onClick = [this] { xBtnClick(); };
}

void CatPanel::BuildHeader() {
    starText = &AddCounter(*this, "starText", "Sprite/star", -230);
    diaText = &AddCounter(*this, "diaText", "Sprite/dia", 230);
    Label* plus = nullptr;
    Button& star = AddButton(*this, "starBtn", "Sprite/btn_green", {-70, kCounterY, 0}, &plus);
    star.size = {84, 84};
    plus->text = "+";
    plus->size = {84, 84};
    plus->localPosition = {0, 4, 0};
    star.onClick = [this] { StarBtnClick(); };

    for (int page = 0; page < kPageCount; ++page) {
        Button& tab = Add<Button>("tab" + std::to_string(page));
        tab.picture = "Sprite/tab";
        // Page 3 is the middle tab, so the tabs run from x = -420 to 420.
        tab.localPosition = {(page - 3) * kTabStep, kTabY, 0};
        tab.size = {128, 128};
        tab.onClick = [this, page] {
            PlayEffect("Button");
            ContentXMove(page);
        };
        Image& icon = tab.Add<Image>("icon");
        icon.picture = page == 0 ? CardSprite(kFirstUpgradeCard) : kElementSprites[page - 1];
        icon.size = {88, 88};
        Image& badge = tab.Add<Image>("newBadge");
        badge.picture = "Sprite/badge";
        badge.localPosition = {48, 48, 0};
        badge.size = {58, 58};
        badge.SetShown(false);
        Label& count = badge.Add<Label>("newText");
        count.size = {58, 58};
        count.fontSize = 30;
        count.bold = true;
        btnList[page] = &tab;
        newTexts[page] = &count;
    }
}

void CatPanel::BuildPages() {
    content = &Add<ScrollStrip>("content", ScrollAxis::Horizontal);
    content->localPosition = {0, kStripY, 0};
    content->size = kStripSize;
    content->SetContentSize({kPageWidth * kPageCount, kStripSize.y});
    for (int id = 0; id < kCardCount; ++id) {
        CardPanel& tile = content->Content().Add<CardPanel>(engine, game_, id);
        const int slot = id % 4;
        // Pages are centred around page 3: page 0 lies at x = -2880 and page 6 at 2880. Card 6 is
        // on page 2 in slot 2, so its tile goes to x = -960 - 225 = -1185, in the lower row.
        const float pageX = (CollectionPage(id) - (kPageCount - 1) / 2.0f) * kPageWidth;
        tile.localPosition = {pageX + (slot % 2 ? kTileOffset.x : -kTileOffset.x),
                              slot < 2 ? kTileOffset.y : -kTileOffset.y, 0};
        tile.onClick = [this, id] {
            IsUpgradeCard(id) ? ShowItemDescPanel(id) : ShowCardDescPanel(id);
        };
        // Adding the tiles in id order makes the list index the card id. The name lists rely on
        // the same order: catNameTexts[i] belongs to card i and itemNameTexts[i] to card 24 + i,
        // which is how SetText picks the words.
        cardPanels.push_back(&tile);
        (IsUpgradeCard(id) ? itemNameTexts : catNameTexts).push_back(tile.nameText);
    }
    for (size_t i = 0; i < focusImages.size(); ++i) {
        Image& marker = content->Content().Add<Image>("focusImage" + std::to_string(i));
        marker.picture = "Sprite/deck_marker";
        marker.size = CardPanel::kSize + Vec2{36, 36};
        marker.SetShown(false);
        focusImages[i] = &marker;
    }
}

void CatPanel::WhenShown() {
    Panel::WhenShown();
    // A count still running from the last visit would overwrite the balances SetText writes below,
    // so both are stopped first.
    for (CorHandle& count : counts_) engine.sequences.Stop(count);
    SetOutLine();
    SetText();
}

// The board takes what the upgrade cards changed only now: the grade catch-up, the slots.
void CatPanel::WhenHidden() {
    Panel::WhenHidden();
    descPanel->Hide();
    itemdescPanel->Hide();
    game_.MakeGradeUp();
    game_.SetMakeSlot();
    game_.SetText();
}

void CatPanel::EveryFrame() {
    Panel::EveryFrame();
    // Badges are drawn before SetBtnColorSet clears the count of the page in view, so news on that
    // page shows for one frame and is gone on the next.
    SetNewText();
    SnapAfterSwipe();
    const int page = PageAt();
    // Past either end by more than half a page no page matches, and the title and tabs keep their
    // last state.
    if (page < 0) return;
    SetBtnColorSet(page);
    if (const TextManager* texts = TextManager::Instance)
        titleText->text = texts->GetUpgrade(kFirstTitle + page);
}

void CatPanel::SetText() {
    starText->text = std::to_string(game_.myInfo.star);
    diaText->text = std::to_string(game_.myInfo.diamond);
    const TextManager* texts = TextManager::Instance;
    if (!texts) return;
    for (size_t i = 0; i < itemNameTexts.size(); ++i)
        itemNameTexts[i]->text = texts->GetUpgrade(static_cast<int>(i));
    for (size_t i = 0; i < catNameTexts.size(); ++i)
        catNameTexts[i]->text = texts->GetCat(static_cast<int>(i));
}

// Markers stay where they were last put: a deck never shrinks.
void CatPanel::SetOutLine() {
    const std::vector<int>& deck = game_.myInfo.selectCats;
    size_t k = 0;
    for (CardPanel* tile : cardPanels) {
        if (std::find(deck.begin(), deck.end(), tile->id) == deck.end()) continue;
        // Markers are handed out in tile order, not deck order. The index stops at the last
        // marker, so a further match would move that one again instead of reading past the array.
        Image& marker = *focusImages[k];
        marker.SetShown(true);
        marker.SetParent(*tile);
        marker.localPosition = {};
        k = std::min(k + 1, focusImages.size() - 1);
    }
}

void CatPanel::SetNewText() {
    const std::vector<int>& newCnt = game_.myInfo.newCnt;
    for (int page = 0; page < kPageCount; ++page) {
        const int count = page < static_cast<int>(newCnt.size()) ? newCnt[page] : 0;
        // The label's parent is the badge made in BuildHeader, so number and picture appear and
        // vanish together.
        newTexts[page]->Parent()->SetShown(count > 0);
        if (count > 0) newTexts[page]->text = std::to_string(count);
    }
}

void CatPanel::IncreaseMoney(int id) {
    Label& label = id == 0 ? *starText : *diaText;
    const int balance = id == 0 ? game_.myInfo.star : game_.myInfo.diamond;
    // The count starts from the number on screen, so an interrupted one carries on from where it
    // stood. This needs plain digits in the label: a text such as 12,346 would be read as 12.
    const int shown = static_cast<int>(std::strtol(label.text.c_str(), nullptr, 10));
    // Two counts on one label would write over each other, so the earlier one ends first. Each
    // balance has its own handle, and stars and diamonds can count at the same time.
    engine.sequences.Stop(counts_[id]);
    counts_[id] = engine.sequences.Start(CountUp(engine.clock, label, balance, shown), this);
}

void CatPanel::ContentXMove(int id) {
    // Page 3 gives an offset of 2880; an id outside the pages leads back to page 0.
    const float target = id >= 1 && id < kPageCount ? id * kPageWidth : 0;
    MoveStripTo(target, kPageSeconds);
}

void CatPanel::MoveStripTo(float offset, float seconds) {
    // The earlier move must end first, or two animations would set the same offset. The kept id
    // also tells SnapAfterSwipe that a move is under way.
    engine.animations.Kill(pageMove_);
    pageMove_ = engine.animations
                    .Float(
                        *content, [this] { return content->ScrollOffset(); },
                        [this](float to) { content->SetScrollOffset(to); }, offset, seconds)
                    .SetEase(Ease::OutCubic)
                    .Id();
}

float CatPanel::ContentX() const { return -content->ScrollOffset(); }

bool CatPanel::ContentXCheck(float min, float max) const {
    const float x = ContentX();
    return min <= x && x < max;
}

int CatPanel::PageAt() const {
    // Each range reaches half a page to both sides and leaves out its upper end, so neighbours
    // never overlap. Page 0 holds -480 up to but not including 480, and a position of exactly -480
    // is still page 0.
    for (int page = 0; page < kPageCount; ++page)
        if (ContentXCheck(-page * kPageWidth - kPageWidth / 2, -page * kPageWidth + kPageWidth / 2))
            return page;
    return -1;
}

void CatPanel::SnapAfterSwipe() {
    // Acts only on a frame in which the touch ends, and leaves a move already playing, such as one
    // begun by a tab, to finish.
    const auto touch = engine.input.FirstTouch();
    if (!touch || touch->phase != TouchPhase::Ended || engine.animations.IsPlaying(pageMove_))
        return;
    const float offset = content->ScrollOffset();
    // An offset of 1500 is 1.56 pages, which rounds to page 2 and moves the strip to 1920. The
    // clamp keeps a pull beyond the ends on page 0 or 6.
    const float page = std::clamp(std::round(offset / kPageWidth), 0.0f, kPageCount - 1.0f);
    if (std::fabs(offset - page * kPageWidth) < 0.5f) return;
    MoveStripTo(page * kPageWidth, kSnapSeconds);
}

void CatPanel::SetBtnColorSet(int id) {
    for (int page = 0; page < kPageCount; ++page)
        btnList[page]->color = page == id ? Color::White() : game_.board.greyColor;
    if (id >= 0 && id < static_cast<int>(game_.myInfo.newCnt.size())) game_.myInfo.newCnt[id] = 0;
}

void CatPanel::ShowCardDescPanel(int id) {
    const CardData* card = game_.GetCardData(id);
    // A cat the player lacks still opens its details, marked as not owned, whereas
    // ShowItemDescPanel ignores the tap without a sound.
    descPanel->nothave = !card || !IsOwned(*card);
    PlayEffect("Button");
    descPanel->id = id;
    ShowOnTop(*descPanel);
}

void CatPanel::ShowItemDescPanel(int id) {
    const CardData* card = game_.GetCardData(id);
    if (!card || !IsOwned(*card)) return;
    PlayEffect("Button");
    itemdescPanel->id = id;
    ShowOnTop(*itemdescPanel);
}

void CatPanel::DiaLevelUpBtnClick() {
    // Both detail panels share one diamond dialog, which knows only this screen. The press is
    // therefore passed to whichever panel is shown, the cat panel first, and does nothing when
    // neither is.
    if (descPanel->Shown())
        descPanel->DiaLevelUpBtnClick();
    else if (itemdescPanel->Shown())
        itemdescPanel->DiaLevelUpBtnClick();
}

void CatPanel::StarBtnClick() {
    PlayEffect("Button");
    OpenShopAt(game_, ShopPanel::kStarPage);
}

void CatPanel::xBtnClick() {
    PlayEffect("Button");
    Hide();
}

}  // namespace ww

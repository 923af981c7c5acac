/*
 * Lets the player choose a number of copies and trades them for stars. The slider's 0 to 1
 * position is the single source of the choice: dragging and the two buttons only move it, and
 * EveryFrame turns it into cnt and price, which SellBtnClick then uses. SetInfo must run before
 * the panel is used, since it supplies the card, the unit price and the detail panel to refresh
 * after a sale.
 */
#include "collection/sell_panel.h"

#include <climits>
#include <cmath>

#include "collection/card_desc_panel.h"
#include "collection/card_layout.h"
#include "collection/card_rules.h"
#include "collection/cat_panel.h"
#include "collection/show_on_top.h"
#include "core/game_manager.h"
#include "core/record_bounds.h"
#include "platform/button.h"
#include "platform/label.h"
#include "platform/slider.h"
#include "ui/audio_manager.h"
#include "ui/panel_layout.h"
#include "ui/text_manager.h"

namespace ww {

namespace {

constexpr Vec2 kPanelSize{860, 1040};
constexpr float kSliderY = -60;
// The last step up lands on 1 exactly once the next one would overshoot.
constexpr double kNearlyOne = 0.99999999999998;

Button& AddRoundButton(Node& parent, std::string name, std::string sign, float x) {
    Label* label = nullptr;
    Button& button =
        AddButton(parent, std::move(name), "Sprite/btn_blue", {x, kSliderY, 0}, &label);
    button.size = {120, 120};
    label->text = std::move(sign);
    label->size = {120, 120};
    label->fontSize = 70;
    return button;
}

}  // namespace

SellPanel::SellPanel(Engine& engine, GameManager& game, CatPanel& catPanel)
    : Panel("SellPanel", engine), game_(game), catPanel_(catPanel) {
    LayOutPanel(*this, kPanelSize);
    nameText = &AddTitle(*this, kPanelSize.y / 2 - 55);
    AddCardPicture(*this, "light", "Sprite/card_light", {0, 240, 0}, {340, 340});
    cardImage = &Add<Image>("cardImage");
    cardImage->localPosition = {0, 240, 0};
    cardImage->size = {290, 290};
    cntText = &AddCardText(*this, "cntText", {0, 60, 0}, {400, 100}, 64);

    slider = &Add<Slider>("slider");
    slider->localPosition = {0, kSliderY, 0};
    slider->size = {440, 44};
    slider->color = Color::Rgb(0xffc83d);
    slider->SetRange(0, 1);
    // The slider is 440 wide and reaches 220 to each side; a 120-wide button centred at 320 begins
    // at 260, leaving a gap of 40.
    AddRoundButton(*this, "minusBtn", "-", -320).onClick = [this] { MinusBtnClick(); };
    AddRoundButton(*this, "plusBtn", "+", 320).onClick = [this] { PlusBtnClick(); };

    AddCardPicture(*this, "starIcon", "Sprite/star", {-80, -190, 0}, {80, 80});
    priceText = &AddCardText(*this, "priceText", {80, -188, 0}, {220, 92}, 56);
    priceText->align = TextAlign::Left;

    Button& sell = AddButton(*this, "sellBtn", "Sprite/btn_yellow", {0, -360, 0}, &sellText);
    sell.size = {380, 160};
    sell.onClick = [this] { SellBtnClick(); };
    AddCloseButton(*this);
}

void SellPanel::SetInfo(CardDescPanel& descPanel_, CardData& data_, const std::string& sprite,
                        const std::string& name) {
    descPanel = &descPanel_;
    // Only the id is kept, not the reference, and Data() finds the record again at each use.
    cardId_ = data_.cardID;
    cardImage->picture = sprite;
    nameText->text = name;
    slider->SetValue(0);
    unitPrice = SellUnitPrice(data_);
    ShowOnTop(*this);
}

void SellPanel::WhenShown() {
    Panel::WhenShown();
    if (const TextManager* texts = TextManager::Instance)
        sellText->text = texts->GetUpgrade(kUpgradeSellConfirm);
}

// With 10 copies to sell and the slider at 0.25, the product 2.5 rounds to 2, and a unit price of
// 3 makes the price 6. Without a card record, cnt and price keep their last values.
void SellPanel::EveryFrame() {
    Panel::EveryFrame();
    const CardData* data = Data();
    if (!data) return;
    // Halves go to the even neighbour, as the slider's share of the copies is rounded.
    cnt = static_cast<int>(
        std::nearbyint(slider->Value() * static_cast<double>(SellableCopies(*data))));
    cntText->text = "X" + std::to_string(cnt);
    price = cnt * unitPrice;
    priceText->text = std::to_string(price);
}

CardData* SellPanel::Data() { return game_.GetCardData(cardId_); }

double SellPanel::Step(const CardData& data) {
    const int copies = SellableCopies(data);
    // With 4 copies to sell a step is 0.25; with none, 1.0 avoids a division by zero.
    return copies > 0 ? 1.0 / copies : 1.0;
}

void SellPanel::MinusBtnClick() {
    PlayEffect("Button");
    const CardData* data = Data();
    if (!data) return;
    const double value = slider->Value();
    const double step = Step(*data);
    // From one copy the slider goes to exactly 0, so a position left by dragging or rounding
    // leaves no remainder; a step that would pass below 0 also ends there.
    slider->SetValue(cnt != 1 && value - step >= 0 ? static_cast<float>(value - step) : 0);
}

void SellPanel::PlusBtnClick() {
    PlayEffect("Button");
    const CardData* data = Data();
    if (!data) return;
    const double value = slider->Value();
    const double step = Step(*data);
    // True when one more copy reaches the limit. A level-1 card keeps one copy: with 5 owned and 3
    // chosen, 3 + 2 = 5, so the fourth is the last and the slider goes straight to 1. Above level
    // 1 all may go, so the margin is 1.
    const bool lastCopyNext = data->curCnt == cnt + (data->level > 1 ? 1 : 2);
    slider->SetValue(!lastCopyNext && value + step <= kNearlyOne ? static_cast<float>(value + step)
                                                                 : 1);
}

void SellPanel::SellBtnClick() {
    PlayEffect("Button");
    CardData* data = Data();
    // Nothing chosen sells nothing, and a level-1 card must keep a copy: 5 owned with 5 chosen
    // stops here.
    if (!data || cnt == 0 || (data->level <= 1 && data->curCnt - cnt <= 0)) return;
    // cnt dates from the last EveryFrame, so it is checked against the record just fetched before
    // copies are taken and stars paid.
    if (data->curCnt >= cnt) {
        data->curCnt -= cnt;
        game_.myInfo.star = RaisedTo(game_.myInfo.star, price, INT_MAX);
        catPanel_.IncreaseMoney(0);
        slider->SetValue(0);
        descPanel->SetInfo();
        descPanel->SetCost();
        Close();
    }
    // Reached after a sale and also when the copies fell short; only the early return above skips
    // it.
    descPanel->ShowSellBtn();
}

}  // namespace ww

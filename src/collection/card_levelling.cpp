// The detail panel's actions: the price of the next level, the two ways to pay it, what
// a level does, and the ways on to the deck change and to selling.
#include <string>

#include "collection/card_desc_panel.h"
#include "collection/card_layout.h"
#include "collection/card_rules.h"
#include "collection/cat_change_panel.h"
#include "collection/cat_panel.h"
#include "collection/dia_levelup_panel.h"
#include "collection/levelup_result_panel.h"
#include "collection/sell_panel.h"
#include "collection/show_on_top.h"
#include "core/game_manager.h"
#include "platform/button.h"
#include "platform/label.h"
#include "ui/audio_manager.h"
#include "ui/panel_layout.h"
#include "ui/warning_panel.h"

namespace ww {

namespace {

constexpr float kFlashSeconds = 0.4f;
constexpr float kMissingY = 78;
constexpr float kMissingX = 130;

}  // namespace

void CardDescPanel::SetCost() {
    const CardData* card = Data();
    if (!card) return;
    const LevelCost cost = CostOf(*card, game_.myInfo.star);
    starCost = cost.starCost;
    starX = cost.starX;
    cardX = cost.cardX;
    diaCost = cost.diaCost;
    starCostText->text = std::to_string(starCost);
    notEnoughStarText->text = std::to_string(starX);
    notEnoughStarText->SetShown(starX > 0);
    notEnoughCardText->text = std::to_string(cardX);
    notEnoughCardText->SetShown(cardX > 0);
    // One missing amount sits in the middle; two share the row, stars on the right.
    const bool both = starX > 0 && cardX > 0;
    notEnoughStarText->localPosition = {both ? kMissingX : 0, kMissingY, 0};
    notEnoughCardText->localPosition = {both ? -kMissingX : 0, kMissingY, 0};
    diaCostText->text = std::to_string(diaCost);
    // Prices out of reach grey, as in the shop: a short level-up still offers the diamonds,
    // short diamonds still warn.
    ShowPriceReached(*levelUpBtn, starX == 0 && cardX == 0 && card->curCnt > 0);
    ShowPriceReached(*diaLevelupPanel.diaBtn, game_.myInfo.diamond >= diaCost);
}

void CardDescPanel::LevelUpBtnClick() {
    PlayEffect("Button");
    if (!Data()) return;
    CardData& card = *data;
    if (card.curCnt < card.maxCnt || card.curCnt <= 0 || game_.myInfo.star < starCost) {
        ShowOnTop(diaLevelupPanel);
        return;
    }
    card.curCnt -= card.maxCnt;
    game_.myInfo.star -= starCost;
    LevelUp();
}

// The missing stars and copies are bought, then spent as on the star path, so a short
// balance ends at zero.
void CardDescPanel::DiaLevelUpBtnClick() {
    PlayEffect("Button");
    if (!Data()) return;
    // The balance may have moved since the dialog opened: never charge a price it did not show.
    const int shownDiaCost = diaCost;
    SetCost();
    if (diaCost != shownDiaCost) return;
    if (game_.myInfo.diamond < diaCost) {
        if (game_.home.warningPanel) game_.home.warningPanel->SetInfo(WarningPanel::kDiamondsShort);
        return;
    }
    CardData& card = *data;
    card.curCnt += cardX - card.maxCnt;
    game_.myInfo.star += starX - starCost;
    game_.myInfo.diamond -= diaCost;
    // The dialog goes before the result opens, so the panel stack keeps its order.
    diaLevelupPanel.Hide();
    LevelUp();
}

void CardDescPanel::LevelUp() {
    if (!Data()) return;
    CardData& card = *data;
    ApplyLevel(game_.myInfo, card);
    PlayEffect("CardLevelUp");
    Flash();
    levelupResultPanel.SetInfo(catImage->picture, card.level);
    if (!AtMaxLevel(card)) upArrowImage->SetShown(card.curCnt > 0 && card.curCnt >= card.maxCnt);
    if (!IsUpgradeCard(card.cardID)) game_.ChangeStandarDamage(card);
    SetInfo();
    SetCost();
    catPanel.SetText();
    game_.SaveMyInfo();
}

void CardDescPanel::Flash() {
    engine.animations.KillAll(*flashImage);
    flashImage->color = Color::White();
    flashImage->SetShown(true);
    engine.animations.Fade(*flashImage, 0, kFlashSeconds).OnComplete([this] {
        flashImage->color = Color::White();
        flashImage->SetShown(false);
    });
}

void CardDescPanel::UseBtnClick() {
    PlayEffect("Button");
    if (!catChangePanel) return;
    catChangePanel->id = id;
    ShowOnTop(*catChangePanel);
}

void CardDescPanel::SellBtnClick() {
    PlayEffect("Button");
    if (Data()) sellPanel.SetInfo(*this, *data, catImage->picture, nameText->text);
}

}  // namespace ww

// Filling the detail panel from its card: what it shows, which stat rows the next level
// raises, and which of its buttons are offered.
#include <algorithm>
#include <string>

#include "collection/card_art.h"
#include "collection/card_desc_panel.h"
#include "collection/card_rules.h"
#include "collection/card_texts.h"
#include "collection/cat_change_panel.h"
#include "collection/cat_panel.h"
#include "collection/dia_levelup_panel.h"
#include "core/game_manager.h"
#include "platform/button.h"
#include "platform/label.h"
#include "ui/text_manager.h"

namespace ww {

namespace {

constexpr float kArrowDelaySeconds = 0.3f;
constexpr int kUpgradeFrame = 2;  // upgrade cards wear the ice-blue outline

// Gives empty text while there is no TextManager, so the panel can still be filled.
std::string Upgrade(int index) {
    return TextManager::Instance ? TextManager::Instance->GetUpgrade(index) : std::string();
}

bool InDeck(const std::vector<int>& deck, int id) {
    return std::find(deck.begin(), deck.end(), id) != deck.end();
}

}  // namespace

// The opener must have set id and nothave, since the steps below work from them. The last lines
// have to follow SetInfo and CheckUseBtn, which set the same two buttons without looking at
// nothave.
void CardDescPanel::WhenShown() {
    Panel::WhenShown();
    ColorSet();
    SetInfo();
    SetCost();
    CheckUseBtn();
    ShowArrowWhenReady();
    ShowSellBtn();
    damageLabel->text = Upgrade(kUpgradeDamage);
    attackSpeedLabel->text = Upgrade(kUpgradeAttackSpeed);
    rangeLabel->text = Upgrade(kUpgradeRange);
    sellBtnText->text = Upgrade(kUpgradeSell);
    levelUpBtnText->text = Upgrade(kUpgradeLevelUp);
    useBtnText->text = Upgrade(kUpgradeUse);
    alreadyUseText->text = Upgrade(kUpgradeInUse);
    // A card not owned yet can only be looked at. The use button is offered again here
    // until CheckUseBtn next runs; never for upgrade cards, which join no deck, and the
    // level-up button never past the highest level.
    useBtn->SetShown(!nothave && !IsUpgradeCard(id));
    const CardData* card = Data();
    levelUpBtn->SetShown(!nothave && card && !AtMaxLevel(*card));
}

// Stopping the delayed step keeps the arrow from appearing after the panel has gone. The value row
// is hidden here because FillUpgrade shows it and FillCat leaves it alone.
void CardDescPanel::WhenHidden() {
    Panel::WhenHidden();
    engine.sequences.Stop(arrowStep_);
    if (catChangePanel) catChangePanel->Hide();
    diaLevelupPanel.Hide();
    upArrowImage->SetShown(false);
    percentText->Parent()->SetShown(false);
}

// A pending step is stopped first, so reopening the panel restarts the wait instead of leaving two
// steps running. The step looks the record up when it fires, because the copies may have changed
// during the wait.
void CardDescPanel::ShowArrowWhenReady() {
    engine.sequences.Stop(arrowStep_);
    arrowStep_ = engine.sequences.DelayCall(
        kArrowDelaySeconds,
        [this] {
            const CardData* card = Data();
            if (card && card->curCnt > 0 && card->curCnt >= card->maxCnt)
                upArrowImage->SetShown(true);
        },
        false, this);
}

void CardDescPanel::ColorSet() {
    for (Image* frame : descOutLineImages) frame->color = blueColor;
}

// Without a record the panel keeps what it last showed. LevelUp runs this again on the open panel,
// so both branches set the bar, the highest-level mark and the button outright instead of relying
// on their earlier state.
void CardDescPanel::SetInfo() {
    if (!Data()) return;
    const CardData& card = *data;
    catImage->picture = CardSprite(id);
    missItemImage->picture = catImage->picture;
    // All frames go back to blue first; otherwise a yellow one from the level before would stay
    // lit.
    ColorSet();
    levelText->text = "LV." + std::to_string(card.level);

    if (!AtMaxLevel(card)) {
        // A card that can level does not get its arrow here: ShowArrowWhenReady shows it after the
        // delay, and LevelUp sets it just before calling SetInfo.
        if (!CanLevel(card))
            upArrowImage->SetShown(false);
        else {
            // Yellow marks what the next level raises: the damage always, the skills while
            // they still grow; an electric cat's chain grows at levels 11, 21 and 31 only.
            descOutLineImages[0]->color = yellowColor;
            const bool electric = IsElectricCat(id);
            if (!IsUpgradeCard(id) && card.level <= kLastSkillLevel) {
                descOutLineImages[3]->color = yellowColor;
                descOutLineImages[4]->color = yellowColor;
                if (electric) descOutLineImages[3]->color = blueColor;
            }
            // card.level is still the level before the step, so 10 stands for the step to 11,
            // where ApplyLevel adds one to skillvalue1.
            if (electric && (card.level == 10 || card.level == 20 || card.level == 30))
                descOutLineImages[3]->color = yellowColor;
        }
        maxlevelObj->SetShown(false);
        levelUpBtn->SetShown(true);
        progressText->text = std::to_string(card.curCnt) + "/" + std::to_string(card.maxCnt);
        // 3 copies of 4 fill 0.75; without the cast the integer division would give 0. A need of 0
        // gives a full bar instead of a division by zero.
        fillImage->SetFillAmount(card.maxCnt != 0 ? static_cast<float>(card.curCnt) / card.maxCnt
                                                  : 1.0f);
    } else {
        maxlevelObj->SetShown(true);
        levelUpBtn->SetShown(false);
        upArrowImage->SetShown(false);
        progressText->text = "Max";
        fillImage->SetFillAmount(1);
    }
    alreadyUseObj->SetShown(InDeck(game_.myInfo.selectCats, id));
    if (IsUpgradeCard(id))
        FillUpgrade(card);
    else
        FillCat(card);
}

// Shows again what FillUpgrade hides, so a cat can follow an upgrade card. SetInfo calls this only
// for ids below 24, which keeps ElementOf inside the six-entry tables: id 17 gives 17 / 4 = 4, the
// electric icon.
void CardDescPanel::FillCat(const CardData& card) {
    const TextManager* texts = TextManager::Instance;
    catCase->SetShown(true);
    catStats->SetShown(true);
    rarityBack_->SetShown(true);
    rarityImage->SetShown(true);
    rarityText->SetShown(true);
    elementImage->SetShown(true);
    const int rarity = std::clamp(card.rarity, 0, 3);
    rarityImage->picture = kRaritySprites[rarity];
    rarityText->text = texts ? texts->GetRarity(rarity) : std::string();
    rarityText->color = kRarityColors[rarity];
    elementImage->picture = kElementSprites[ElementOf(id)];
    nameText->text = texts ? texts->GetCat(card.cardID) : std::string();
    damageText->text = std::to_string(card.damage);
    attackSpeedText->text = General(ShownAttackSpeed(card));
    rangeText->text = General(card.range);

    const CatSkillTexts skills = SkillTextsOf(card);
    descText->text = Upgrade(skills.description);
    skillLabel->text = Upgrade(skills.skill.label);
    skillText->text = skills.skill.value;
    skill2Row->SetShown(skills.second.has_value());
    if (skills.second) {
        skill2Label->text = Upgrade(skills.second->label);
        skill2Text->text = skills.second->value;
    }
    outLineImage->picture = kOutlineSprites[ElementOf(id)];
}

void CardDescPanel::FillUpgrade(const CardData& card) {
    outLineImage->picture = kOutlineSprites[kUpgradeFrame];
    // Like the damage row of a cat, the value row lights up when the next level is ready.
    Node& valueRow = *percentText->Parent();
    valueRow.SetShown(true);
    valueRow.color = CanLevel(card) && !AtMaxLevel(card) ? yellowColor : blueColor;
    const UpgradeTexts shown = UpgradeTextsOf(card);
    nameText->text = Upgrade(shown.name);
    descText->text = Upgrade(shown.description);
    percentLabel->text = Upgrade(shown.label);
    percentText->text = shown.value;
    catCase->SetShown(false);
    catStats->SetShown(false);
    rarityBack_->SetShown(false);
    rarityImage->SetShown(false);
    rarityText->SetShown(false);
    elementImage->SetShown(false);
}

// With three cats or fewer in the deck, neither the use button nor the in-use mark is shown; from
// four on exactly one of them is, depending on whether the deck holds the card. Upgrade cards get
// neither.
void CardDescPanel::CheckUseBtn() {
    catPanel.SetOutLine();
    const std::vector<int>& deck = game_.myInfo.selectCats;
    if (deck.size() <= 3 || IsUpgradeCard(id)) {
        useBtn->SetShown(false);
        alreadyUseObj->SetShown(false);
    } else {
        const bool inDeck = InDeck(deck, id);
        useBtn->SetShown(!inDeck);
        alreadyUseObj->SetShown(inDeck);
    }
}

void CardDescPanel::ShowSellBtn() {
    const CardData* card = Data();
    sellBtn->SetShown(card && CanSell(*card));
}

// Refreshes the data member and returns the same pointer, so callers test the result and then use
// *data.
CardData* CardDescPanel::Data() { return data = game_.GetCardData(id); }

}  // namespace ww

#include "collection/cat_change_panel.h"

#include "battle/cat.h"
#include "collection/card_art.h"
#include "collection/card_desc_panel.h"
#include "collection/card_layout.h"
#include "collection/change_pos.h"
#include "core/game_manager.h"
#include "platform/label.h"
#include "ui/panel_layout.h"
#include "ui/text_manager.h"

namespace ww {

namespace {

constexpr Vec2 kPanelSize{960, 1120};
constexpr float kSlotStep = 220;
constexpr float kSlotsY = -260;

}  // namespace

CatChangePanel::CatChangePanel(Engine& engine, GameManager& game, CatPanel& catPanel,
                               CardDescPanel& descPanel_)
    : Panel("CatChangePanel", engine), descPanel(&descPanel_), game_(game) {
    LayOutPanel(*this, kPanelSize);
    titleText = &AddTitle(*this, kPanelSize.y / 2 - 55);
    AddCardPicture(*this, "light", "Sprite/card_light", {0, 270, 0}, {300, 300});
    selectCat = &Add<Image>("selectCat");
    selectCat->localPosition = {0, 270, 0};
    selectCat->size = {250, 250};
    Image& arrow = AddCardPicture(*this, "arrow", "Sprite/icon_up", {0, -80, 0}, {90, 90});
    arrow.localRotationDeg = 180;  // from the new cat down into the deck
    descText = &Add<Label>("descText");
    descText->localPosition = {0, 60, 0};
    descText->size = {800, 190};
    descText->fontSize = 36;
    descText->color = Color::Rgb(0x2b2233);
    for (int position = 0; position < static_cast<int>(useCats.size()); ++position) {
        // The slot's index in useCats is also the deck position it changes; the centres fall at x
        // = -330, -110, 110 and 330.
        ChangePos& slot = Add<ChangePos>(game, catPanel, *this, position);
        slot.localPosition = {(position - 1.5f) * kSlotStep, kSlotsY, 0};
        useCats[position] = &slot;
    }
    AddCloseButton(*this);
}

int CatChangePanel::ElementOfCard(int card) const {
    const bool known = card >= 0 && card < static_cast<int>(game_.board.allCats.size());
    return known ? game_.board.allCats[card]->type : kNoElement;
}

bool CatChangePanel::CheckType() const {
    const int element = ElementOfCard(id);
    for (int card : game_.myInfo.selectCats)
        if (ElementOfCard(card) == element) return true;
    return false;
}

// Positions past the deck's length keep what they held: the player never grows the deck.
void CatChangePanel::WhenShown() {
    Panel::WhenShown();
    const std::vector<int>& deck = game_.myInfo.selectCats;
    const bool sameElement = CheckType();
    const int element = ElementOfCard(id);
    for (size_t i = 0; i < deck.size() && i < useCats.size(); ++i)
        useCats[i]->SetInfo(deck[i], id, !sameElement || ElementOfCard(deck[i]) == element);
    if (const TextManager* texts = TextManager::Instance) {
        titleText->text = texts->GetUpgrade(kUpgradeChangeDeck);
        descText->text = texts->GetUpgrade(kUpgradeChangeDeckHelp);
    }
    selectCat->picture = CardSprite(id);
}

void CatChangePanel::WhenHidden() {
    Panel::WhenHidden();
    descPanel->CheckUseBtn();
}

}  // namespace ww

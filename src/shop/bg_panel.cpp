/*
 * Builds a panel that shows the backgrounds in a grid under two balance counters, with prices read
 * once at construction. Each showing refreshes texts, balances, locks and the mark of the
 * background in use, so changes made while it was hidden appear. One marker image is shared by the
 * whole grid and moves between the select panels, which call SetOutLine again after storing a new
 * choice.
 */
#include "shop/bg_panel.h"

#include "collection/card_layout.h"
#include "core/game_manager.h"
#include "platform/image.h"
#include "platform/label.h"
#include "shop/backgrounds.h"
#include "shop/bg_select_panel.h"
#include "shop/shop_layout.h"
#include "ui/panel_layout.h"
#include "ui/text_manager.h"

namespace ww {

namespace {

constexpr Vec2 kPanelSize{1040, 1640};
constexpr float kCounterY = 640;
constexpr float kColumnX = 315;
// Rows are 670 apart and a select panel is 630 tall, which leaves a gap of 40.
constexpr std::array<float, 2> kRowY{255, -415};
constexpr int kColumns = 3;

}  // namespace

BGPanel::BGPanel(Engine& engine, GameManager& game, BGBuyPanel& buyPanel)
    : Panel("BGPanel", engine), game_(game) {
    LayOutPanel(*this, kPanelSize);
    titleText = &AddTitle(*this, kPanelSize.y / 2 - 50);
    starText = &AddBalanceCounter(*this, "starText", kStarSprite, {-230, kCounterY, 0});
    diaText = &AddBalanceCounter(*this, "diaText", kDiaSprite, {230, kCounterY, 0});
    const BackgroundPrices loaded = LoadBackgroundPrices(engine.resources);
    pricesProblem = loaded.problem;
    for (int bg = 0; bg < kBackgroundCount; ++bg) {
        const BackgroundPrice& cost = loaded.prices[static_cast<size_t>(bg)];
        BGSelectPanel& panel = Add<BGSelectPanel>(bg, cost.price, cost.priceType, *this, buyPanel);
        // Background 4 falls in column 4 % 3 - 1 = 0 and row 4 / 3 = 1, so it sits at x 0, y -415.
        // A seventh background would index past kRowY.
        panel.localPosition = {static_cast<float>(bg % kColumns - 1) * kColumnX,
                               kRowY[static_cast<size_t>(bg / kColumns)], 0};
        bGSelectPanels.push_back(&panel);
    }
    outlineObj = &Add<Image>("outlineObj");
    outlineObj->picture = "Sprite/deck_marker";
    outlineObj->size = BGSelectPanel::kPreviewSize + Vec2{32, 32};
    AddCloseButton(*this);
}

void BGPanel::WhenShown() {
    Panel::WhenShown();
    if (const TextManager* texts = TextManager::Instance)
        titleText->text = texts->GetOther(kOtherBackgrounds);
    for (BGSelectPanel* panel : bGSelectPanels) panel->SetText();
    ShowBalances();
    CheckBG();
    SetOutLine();
}

void BGPanel::ShowBalances() {
    starText->text = std::to_string(game_.myInfo.star);
    diaText->text = std::to_string(game_.myInfo.diamond);
}

void BGPanel::CheckBG() {
    const std::vector<int>& owned = game_.myInfo.bgs;
    // The record's list may be shorter than the grid; a background without an entry counts as 0
    // and stays locked.
    for (size_t i = 0; i < bGSelectPanels.size(); ++i)
        bGSelectPanels[i]->SetInfo(i < owned.size() ? owned[i] : 0);
}

void BGPanel::SetOutLine() {
    const int inUse = BackgroundInUse(engine.settings);
    const TextManager* texts = TextManager::Instance;
    for (BGSelectPanel* panel : bGSelectPanels) {
        const bool used = panel->id == inUse;
        if (used) {
            // The new parent comes first, because the sibling index below counts among that
            // parent's children.
            outlineObj->SetParent(*panel);
            outlineObj->localPosition = BGSelectPanel::kPreviewAt;
            // Over the picture, under the lock and the buttons.
            outlineObj->SetSiblingIndex(panel->previewImage->SiblingIndex() + 1);
        }
        panel->btn->picture = used ? blueBtn : yellowBtn;
        panel->okText->color = used ? Color::White() : kInk;
        if (texts) panel->okText->text = texts->GetUpgrade(used ? kUpgradeInUse : kUpgradeUse);
    }
}

}  // namespace ww

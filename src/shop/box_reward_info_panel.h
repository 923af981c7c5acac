// The odds of every reward box, opened from the shop: for each kind of contents how many
// items a box holds, the cards it always gives first and the chance of each outcome of the
// other draws; then what the boss and chapter-boss boxes open as. The numbers come from the
// same tables the box screen draws from.
#pragma once

#include <vector>

#include "ui/panel.h"

namespace ww {

class Label;

class BoxRewardInfoPanel : public Panel {
public:
    explicit BoxRewardInfoPanel(Engine& engine);

    Label* titleText = nullptr;
    // Normal, gold, diamond and legend box, then boss and chapter-boss box.
    std::vector<Label*> boxTexts;
    // Normal, rare, epic and legend cat, then upgrade card.
    std::vector<Label*> rarityTexts;
    // Cash, stars, diamonds.
    std::vector<Label*> currencyTexts;

protected:
    void WhenShown() override;

private:
    void AddContentColumns();
    void AddOutcomeRows();
    void AddBossRows();
};

}  // namespace ww

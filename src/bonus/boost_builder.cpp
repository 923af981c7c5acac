// The boosts' and gifts' screen parts: the three boost buttons in the top bar's row, the boost,
// gift and double-reward panels, and the gift UFO under every panel.
#include "bonus/boost_builder.h"

#include "bonus/ad_gift_panel.h"
#include "bonus/ad_x2_panel.h"
#include "bonus/boost_btn.h"
#include "bonus/boost_panel.h"
#include "bonus/boost_rules.h"
#include "bonus/ufo.h"
#include "core/game_manager.h"
#include "platform/layer.h"

namespace ww {

namespace {

// By boost: its node name, its picture and its place in the top bar's row.
struct BoostLook {
    const char* name;
    const char* icon;
    float x;
};
constexpr BoostLook kBoostLooks[kBoostCount]{
    {"cashBoostBtn", "Sprite/icon_boost_cash", 66},
    {"speedBoostBtn", "Sprite/icon_boost", 198},
    {"mergeBoostBtn", "Sprite/icon_boost_merge", 330},
};

}  // namespace

void BuildBoostBtns(GameManager& gm, Node& bar, float rowY) {
    for (int id = 0; id < kBoostCount; ++id) {
        const BoostLook& look = kBoostLooks[id];
        BoostBtn& btn = bar.Add<BoostBtn>(look.name, gm.engine, gm, id);
        btn.picture = look.icon;
        btn.localPosition = {look.x, rowY, 0};
        gm.bonus.boostBtns[id] = &btn;
    }
}

void BuildBonusPanels(GameManager& gm, Layer& layer) {
    BonusState& bonus = gm.bonus;
    bonus.boostPanel = &gm.panels.Add<BoostPanel>(layer, gm.engine, gm);
    bonus.adGiftPanel = &gm.panels.Add<ADGiftPanel>(layer, gm.engine, gm);
    bonus.aDX2Panel = &gm.panels.Add<ADX2Panel>(layer, gm.engine, gm);
    // Over the board and the top bar, under every panel and its mask.
    UFO& gifts = layer.Add<UFO>(gm.engine, *bonus.adGiftPanel);
    gifts.SetSiblingIndex(0);
    bonus.adGiftPanel->ufo = &gifts;
    bonus.ufo = &gifts;
}

}  // namespace ww

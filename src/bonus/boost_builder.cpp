// The boosts' and gifts' screen parts: the three boost buttons in the top bar's row, the boost,
// gift and double-reward panels, and the gift UFO under every panel.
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

void GameManager::BuildBoostBtns(Node& bar, float rowY) {
    for (int id = 0; id < kBoostCount; ++id) {
        const BoostLook& look = kBoostLooks[id];
        BoostBtn& btn = bar.Add<BoostBtn>(look.name, engine, *this, id);
        btn.picture = look.icon;
        btn.localPosition = {look.x, rowY, 0};
        bonus.boostBtns[id] = &btn;
    }
}

void GameManager::BuildBonusPanels(Layer& layer) {
    bonus.boostPanel = &panels.Add<BoostPanel>(layer, engine, *this);
    bonus.adGiftPanel = &panels.Add<ADGiftPanel>(layer, engine, *this);
    bonus.aDX2Panel = &panels.Add<ADX2Panel>(layer, engine, *this);
    // Over the board and the top bar, under every panel and its mask.
    UFO& gifts = layer.Add<UFO>(engine, *bonus.adGiftPanel);
    gifts.SetSiblingIndex(0);
    bonus.adGiftPanel->ufo = &gifts;
    bonus.ufo = &gifts;
}

}  // namespace ww

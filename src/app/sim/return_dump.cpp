/*
 * Builds two JSON objects by reading a game's live fields, one for the bonus side and one for the
 * shop's daily page. Each writes the values the game itself holds first, then adds what a panel
 * shows only when that panel exists. A reader must therefore expect the panel keys to be missing,
 * not null, when there is no panel.
 */
#include "app/sim/return_dump.h"

#include "bonus/day_change.h"
#include "bonus/reconnection_panel.h"
#include "core/game_manager.h"
#include "platform/button.h"
#include "platform/image.h"
#include "platform/label.h"
#include "shop/buy_panel.h"
#include "shop/day_shop.h"

namespace ww::sim {

Json ReturnState(const GameManager& game) {
    Json state = Json::object();
    state["timeChecked"] = game.bonus.timeChecked;
    state["midnightPending"] = game.engine.sequences.IsRunning(game.bonus.dayOffRoutine);
    if (const ReconnectionPanel* panel = game.bonus.reconnectionPanel) {
        state["shown"] = panel->Shown();
        state["id"] = panel->id;
        state["cnt"] = panel->cnt;
        state["cntText"] = panel->cntText->text;
        state["picture"] = panel->itemImage->picture;
        state["title"] = panel->titleText->text;
    }
    return state;
}

Json DayShopState(const GameManager& game) {
    Json state = Json::object();
    state["resetTime"] = game.shop.dayShopResetTime.ToString();
    // Worked out from the reset time and the game's own clock, not from the page's timer label, so
    // it is present even when no page exists.
    state["left"] =
        CoolDownLeft(game.shop.dayShopResetTime, game.currentTime, DayShop::kRefillSeconds);
    const DayShop* shop = game.shop.dayShop;
    if (!shop) return state;
    state["shown"] = shop->ShownInHierarchy();
    state["timer"] = shop->timerText->text;
    state["mask"] = shop->maskObj->Shown();
    state["new"] = shop->newObj->Shown();
    Json offers = Json::array();
    for (size_t i = 0; i < shop->buyPanels.size(); ++i) {
        // The lock image is read at the offer's own index, so lockImages must hold at least as
        // many entries as buyPanels.
        const BuyPanel& offer = *shop->buyPanels[i];
        offers.push_back({{"itemID", offer.itemID},
                          {"cnt", offer.cnt},
                          {"price", offer.price},
                          {"isSell", offer.isSell},
                          {"picture", offer.itemImage->picture},
                          {"name", offer.itemNameText->text},
                          {"count", offer.cntText->text},
                          {"locked", shop->lockImages[i]->Shown()}});
    }
    state["offers"] = std::move(offers);
    return state;
}

}  // namespace ww::sim

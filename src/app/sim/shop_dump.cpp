/*
 * Collects the shop's state into one JSON object for reading, from the game, its panels and the
 * board. Values the game holds itself are written every time, while the shop page, the
 * confirmation and the background list add their keys only if the panel exists. The ground picture
 * comes last and is present in every case.
 */
#include "app/sim/shop_dump.h"

#include "board/map.h"
#include "core/game_manager.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/sprite.h"
#include "shop/backgrounds.h"
#include "shop/bg_panel.h"
#include "shop/bg_select_panel.h"
#include "shop/buy_ok_panel.h"
#include "shop/buy_panel.h"
#include "shop/item_result_panel.h"
#include "shop/shop_panel.h"

namespace ww::sim {

Json ShopState(const GameManager& game) {
    Json shop = Json::object();
    shop["currentTime"] = game.currentTime.ToString();
    shop["freeBoxTime"] = game.shop.freeBoxTime.ToString();
    shop["badge"] = game.shop.shopNewImage && game.shop.shopNewImage->Shown();
    shop["bg"] = BackgroundInUse(game.engine.settings);
    // The page is found through its static Instance, not through the game passed in.
    if (const ShopPanel* panel = ShopPanel::Instance) {
        shop["page"] = panel->id;
        shop["freeBoxSold"] = panel->freeBoxPanel->isSell;
        // While the row is hidden the timer is given as empty, so text left over in the label is
        // not reported.
        shop["freeBoxTimer"] =
            panel->freeboxTimerRow->Shown() ? panel->freeboxTimerText->text : std::string();
        shop["freeBoxNew"] = panel->boxNewObj->Shown();
        shop["starText"] = panel->starText->text;
        shop["diaText"] = panel->diaText->text;
        shop["problem"] = panel->offersProblem;
    }
    if (const BuyOkPanel* ok = game.shop.buyOkPanel) {
        shop["confirm"] = {{"itemID", ok->itemID},
                           {"cnt", ok->itemCnt},
                           {"priceType", ok->priceType},
                           {"price", ok->price},
                           {"name", ok->nameText->text}};
        // The result card must exist whenever the confirmation panel does, as it is used without a
        // check. A hidden card gives null, whereas "result" is missing altogether when there is no
        // confirmation panel.
        const ItemResultPanel& card = *ok->resultPanel;
        shop["result"] = card.Shown() ? Json{{"name", card.nameText->text},
                                             {"count", card.countText->text},
                                             {"new", card.newObj->Shown()}}
                                      : Json(nullptr);
    }
    if (const BGPanel* bg = game.shop.bgPanel) {
        // The flags keep the order of bGSelectPanels, so an index here is an index there.
        Json locked = Json::array();
        for (const BGSelectPanel* panel : bg->bGSelectPanels)
            locked.push_back(panel->lockObj->Shown());
        shop["bgLocked"] = std::move(locked);
        shop["bgProblem"] = bg->pricesProblem;
    }
    // The picture behind the board.
    const auto* ground =
        game.board.map ? dynamic_cast<const Sprite*>(game.board.map->Find("ground")) : nullptr;
    // Empty when there is no map, when it has no node "ground", or when that node is not a Sprite.
    shop["ground"] = ground ? ground->picture : std::string();
    return shop;
}

}  // namespace ww::sim

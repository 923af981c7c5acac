// The shop's panels, made once on the panel layer and wired to one another: the shop with
// its confirmation (the daily shop on its first page), and the background panel with its
// purchase. Also the main screen's background button.
#include "shop/shop_panels.h"

#include "core/game_manager.h"
#include "platform/layer.h"
#include "shop/bg_buy_panel.h"
#include "shop/bg_panel.h"
#include "shop/buy_ok_panel.h"
#include "shop/shop_panel.h"
#include "ui/audio_manager.h"

namespace ww {

void BuildShopPanels(GameManager& gm, Layer& layer) {
    PanelStack& panels = gm.panels;
    BuyOkPanel& okPanel = panels.Add<BuyOkPanel>(layer, gm.engine, gm, layer);
    gm.shop.shopPanel = &panels.Add<ShopPanel>(layer, gm.engine, gm, okPanel);
    gm.shop.buyOkPanel = &okPanel;
    BGBuyPanel& bgBuy = panels.Add<BGBuyPanel>(layer, gm.engine, gm);
    gm.shop.bgPanel = &panels.Add<BGPanel>(layer, gm.engine, gm, bgBuy);
}

void GameManager::BGBtnClick() {
    if (!TopBarOpen()) return;
    PlayEffect("Button");
    if (shop.bgPanel) shop.bgPanel->Show();
}

}  // namespace ww

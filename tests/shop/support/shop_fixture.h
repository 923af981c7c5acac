// The real game with its shop at hand: the shop, its confirmation and the background screens
// by their fields, opened as the player opens them, with the words of the fixture's tables
// ("English:shop13") and time that runs in whole frames.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/button.h"
#include "platform/label.h"
#include "shop/bg_buy_panel.h"
#include "shop/bg_panel.h"
#include "shop/bg_select_panel.h"
#include "shop/buy_ok_panel.h"
#include "shop/buy_panel.h"
#include "shop/item_result_panel.h"
#include "shop/shop_panel.h"
#include "ui/support/game_fixture.h"
#include "ui/warning_panel.h"

namespace ww {

template <class Base>
class ShopFixtureOf : public Base {
public:
    using Base::engine;
    using Base::game;

    void Seconds(double seconds) { this->Frames(static_cast<int>(std::ceil(seconds * 60))); }

    ShopPanel& Shop() const { return *ShopPanel::Instance; }
    BuyOkPanel& Ok() const { return *game->shop.buyOkPanel; }
    WarningPanel& Warning() const { return *game->home.warningPanel; }
    BGPanel& Backgrounds() const { return *game->shop.bgPanel; }
    BGSelectPanel& Select(int id) const { return *Backgrounds().bGSelectPanels[id]; }

    // The shop from the top bar, sprung open, on `page`.
    void OpenShop(int page) {
        game->ShopBtnClick();
        Seconds(0.4);
        this->Tap(*Shop().btns[page]);
    }
    // The priced offer of the box or star page with that item.
    BuyPanel& Offer(const std::string& itemID, int cnt = 1) const {
        for (BuyPanel* offer : Shop().offers)
            if (offer->itemID == itemID && (itemID != "star" || offer->cnt == cnt)) return *offer;
        ADD_FAILURE() << "no offer of " << itemID;
        return *Shop().offers.front();
    }
    // Taps an offer's buy button and lets the confirmation spring open.
    void TapBuy(BuyPanel& offer) {
        this->Tap(*offer.buyBtn);
        Seconds(0.4);
    }
    std::vector<std::string> OpenPanels() const {
        std::vector<std::string> names;
        for (const Panel* panel : game->panels.Open()) names.push_back(panel->Name());
        return names;
    }
};

using ShopFixture = ShopFixtureOf<GameFixture>;

}  // namespace ww

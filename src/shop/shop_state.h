// What the shop keeps while the game runs: its panels, the daily page, the shop button's badge,
// when the daily offers refill and the free box is back, as read from the record, and the
// box-opening panels with the pop-ups waiting for them.
#pragma once

#include "platform/date_time.h"
#include "shop/held_popups.h"

namespace ww {

class BGPanel;
class BoxOpenPanel;
class BoxRewardInfoPanel;
class BuyOkPanel;
class DayShop;
class Image;
class Panel;

struct ShopState {
    // The shop with the purchase confirmation its offers share, and the background panel.
    Panel* shopPanel = nullptr;
    BuyOkPanel* buyOkPanel = nullptr;
    BGPanel* bgPanel = nullptr;
    DayShop* dayShop = nullptr;  // the shop's daily page, null until the shop is built
    Image* shopNewImage = nullptr;
    DateTime dayShopResetTime;
    DateTime freeBoxTime;

    // The box screen and the odds panel, and the pop-ups held while a box is being opened.
    BoxOpenPanel* boxOpenPanel = nullptr;
    BoxRewardInfoPanel* boxRewardInfoPanel = nullptr;
    HeldPopups heldPopups;
};

}  // namespace ww

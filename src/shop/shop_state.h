// What the shop keeps while the game runs: its panels, the daily page, the shop button's badge,
// and when the daily offers refill and the free box is back, as read from the record.
#pragma once

#include "platform/date_time.h"

namespace ww {

class BGPanel;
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
};

}  // namespace ww

// One offer of the shop: a picture, a name, and a buy button with the price. A tap on it
// goes to the purchase confirmation, or, for the free box and the daily gift, grants at
// once (the free box after a rewarded video). The daily shop writes its offers' fields from
// its records; the box and star pages set theirs up once.
#pragma once

#include <functional>
#include <string>

#include "platform/date_time.h"
#include "platform/node.h"

namespace ww {

class BuyOkPanel;
class Button;
class GameManager;
class Image;
class Label;

// The game's clock for the shop's cool-downs; the device's until the return check has set it.
DateTime ShopNow(const GameManager& game);

class BuyPanel : public Node {
public:
    static constexpr Vec2 kSize{320, 530};
    // The daily records: 0 the free gift, 1-3 the card offers, 4 the free box.
    static constexpr int kDailyGift = 0;
    static constexpr int kFreeBox = 4;
    static constexpr int kFreeBoxMinutes = 10;

    // `name` should end in "Panel" so that the runner names the offer's parts after it.
    BuyPanel(std::string name, GameManager& game, BuyOkPanel& okPanel);

    void BuyBtnClick();
    // The video button of an offer that has one: when the offer is not sold out, the click
    // sound and `adAction` (the daily gift opens the double-reward panel with it).
    void AdBtnClick();
    // The price icon by price type and the price text.
    void ShowPrice();
    void ShowAffordable();
    // The offer and its daily record are sold out.
    void MarkDaySold();

    BuyOkPanel* okPanel = nullptr;
    Image* frameImage = nullptr;
    Image* itemImage = nullptr;
    // The amount of a currency or the copies of a card; hidden on boxes.
    Label* cntText = nullptr;
    Label* itemNameText = nullptr;
    Label* itemPriceText = nullptr;
    Image* priceImage = nullptr;
    Button* buyBtn = nullptr;
    std::function<void(BuyPanel&)> adAction;

    std::string itemID;
    int cnt = 1;
    int priceType = 0;  // 0 stars, 1 diamonds
    int price = 0;
    int isSell = 0;  // 1: sold out, or not available now
    bool isDay = false;
    int dayid = 0;

private:
    void ClaimFreeBox();

    GameManager& game_;
};

}  // namespace ww

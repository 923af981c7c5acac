// The purchase confirmation: what the player is about to buy and its price. Its buy button
// pays and grants; a short balance brings the warning instead. It also grants the free
// claims (the free box, the daily gift) directly, showing currencies and cards on a reveal
// card of its own that stays after the confirmation has closed, and boxes on the box screen.
#pragma once

#include <string>

#include "ui/panel.h"

namespace ww {

class BuyPanel;
class Button;
class GameManager;
class Image;
class ItemResultPanel;
class Label;

class BuyOkPanel : public Panel {
public:
    // The reveal card and the flash go on `layer`, the panels' layer, beside the confirmation.
    BuyOkPanel(Engine& engine, GameManager& game, Node& layer);

    // Fills the confirmation for `itemCnt` of `itemID` at `price` and shows it.
    void SetInfo(const std::string& itemSprite, const std::string& itemID, int itemCnt,
                 int priceType, int price, const std::string& name);
    // Pays the price and grants the item; ignored unless the confirmation is open.
    void BuyBtnClick();
    // Grants `cnt` of `itemid`: currencies and cards at once with their reveal card, boxes
    // through the box screen. The picture shown is the confirmation's item picture.
    void GetItem(const std::string& itemid, int cnt);

    Image* itemImage = nullptr;
    Image* priceImage = nullptr;
    Image* flash = nullptr;
    Label* titleText = nullptr;
    Label* nameText = nullptr;
    Label* countText = nullptr;
    Label* priceText = nullptr;
    Button* buyBtn = nullptr;
    ItemResultPanel* resultPanel = nullptr;
    // The daily offer being bought, or null.
    BuyPanel* buyPanel = nullptr;

    std::string itemID;
    std::string itemName;
    int itemCnt = 0;
    int priceType = 0;
    int price = 0;

protected:
    void WhenShown() override;

private:
    void Reveal(const std::string& name, int cnt);
    void FlashOut();
    void Build(Node& layer);

    GameManager& game_;
    Node* resultMask_ = nullptr;
};

}  // namespace ww

// The purchase of one background: its picture and price, and the button that pays. A short
// balance brings the warning and the purchase stays open; buying does not put the background
// in use.
#pragma once

#include <string>

#include "ui/panel.h"

namespace ww {

class BGSelectPanel;
class Button;
class GameManager;
class Image;
class Label;

class BGBuyPanel : public Panel {
public:
    BGBuyPanel(Engine& engine, GameManager& game);

    // Takes the background of `panel` and shows the purchase.
    void SetInfo(BGSelectPanel& panel);
    void BuyBtnClick();

    BGSelectPanel* bGSelectPanel = nullptr;
    int id = 0;
    int price = 0;
    int priceType = 0;
    Label* titleText = nullptr;
    Label* priceText = nullptr;
    Image* priceImage = nullptr;
    Image* itemImage = nullptr;
    Button* buyBtn = nullptr;

protected:
    void WhenShown() override;

private:
    GameManager& game_;
};

}  // namespace ww

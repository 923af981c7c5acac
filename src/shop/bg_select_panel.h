// One background on the background panel: its picture and name, a button that puts it in
// use, and, while it is not owned, a lock over both with the button that buys it.
#pragma once

#include "platform/node.h"

namespace ww {

class BGBuyPanel;
class BGPanel;
class Button;
class Image;
class Label;

class BGSelectPanel : public Node {
public:
    static constexpr Vec2 kSize{300, 630};
    static constexpr Vec3 kPreviewAt{0, 70, 0};
    static constexpr Vec2 kPreviewSize{270, 480};

    BGSelectPanel(int id, int price, int priceType, BGPanel& bgPanel, BGBuyPanel& buyPanel);

    // The lock shows while `owned` is 0.
    void SetInfo(int owned);
    // Puts this background in use.
    void BtnClick();
    // Opens the purchase of this background.
    void BuyBtnClick();
    // Name and price in the current language.
    void SetText();

    int id = 0;
    int price = 0;
    int priceType = 0;  // 0 stars, 1 diamonds
    Image* previewImage = nullptr;
    Button* btn = nullptr;
    Button* buyBtn = nullptr;
    Label* nameText = nullptr;
    Label* okText = nullptr;
    Image* lockObj = nullptr;
    Label* priceText = nullptr;
    BGBuyPanel* bGBuyPanel = nullptr;
    BGPanel& bgPanel;
};

}  // namespace ww

// Welcomes the player back after an hour or more away with a gift of cash, stars or diamonds
// that grows with the hours away; collecting takes it once, a watched video twice.
#pragma once

#include <array>
#include <string>

#include "ui/panel.h"

namespace ww {

class Button;
class GameManager;
class Image;
class Label;

class ReconnectionPanel : public Panel {
public:
    ReconnectionPanel(Engine& engine, GameManager& game);

    // Collect: the gift flies to its counter once and the panel closes.
    void GetBtnClick();
    // Double: a rewarded video, then twice the gift, and the panel closes.
    void AdBtnClick();

    Label* cntText = nullptr;
    int cnt = 0;  // the amount
    int id = 0;   // the kind: 0 cash, 1 stars, 2 diamonds
    Node* itemPos = nullptr;
    Image* itemImage = nullptr;
    std::array<std::string, 3> itemSprites{"Sprite/cash", "Sprite/star", "Sprite/dia"};
    Label* titleText = nullptr;
    Label* okText = nullptr;
    Label* adText = nullptr;
    Button* getBtn = nullptr;
    Button* adBtn = nullptr;

protected:
    void WhenShown() override;
    void EveryFrame() override;

private:
    // The picture and the amount of the gift on offer.
    void ShowGift();
    // Sends `amount` of the gift to its counter, unless the panel is already on its way out.
    bool Pay(int amount);

    GameManager& game_;
};

// Debug builds: a button beside the debug buttons that opens the panel as after an absence.
void AddChecktimeTestButton(Node& debugButtons, GameManager& game);
// What that button does: a gift of a random kind for one to nine hours away
// (bonus/return_bonus.cpp).
void ChecktimeTest(GameManager& game);

}  // namespace ww

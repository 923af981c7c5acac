// The one small panel that says stars or diamonds are short for a purchase, or that no
// rewarded video could be shown. Warning 0's button leads to the shop's stars page.
#pragma once

#include "ui/panel.h"

namespace ww {

class GameManager;
class Label;

class WarningPanel : public Panel {
public:
    // The messages, by id.
    static constexpr int kStarsShort = 0;
    static constexpr int kDiamondsShort = 1;
    static constexpr int kNoVideo = 2;

    WarningPanel(Engine& engine, GameManager& game);

    // Writes message `id` in the current language and shows the panel (on top of the others).
    void SetInfo(int id);
    void BuyBtnClick();

    int id = 0;
    Label* infoText = nullptr;
    Label* btnText = nullptr;

private:
    GameManager& game_;
};

}  // namespace ww

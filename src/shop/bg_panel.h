// The background panel: the six pictures the player may put behind the board, the one in
// use marked, the locked ones bought through a small purchase. What is owned is in the
// record; which one is in use is the "BG" setting.
#pragma once

#include <string>
#include <vector>

#include "ui/panel.h"

namespace ww {

class BGBuyPanel;
class BGSelectPanel;
class GameManager;
class Image;
class Label;

class BGPanel : public Panel {
public:
    BGPanel(Engine& engine, GameManager& game, BGBuyPanel& buyPanel);

    // Each select panel's lock from the record's ownership.
    void CheckBG();
    // The marker and the select buttons' looks follow the background in use.
    void SetOutLine();
    // The counters show the balances.
    void ShowBalances();
    GameManager& Game() const { return game_; }

    std::vector<BGSelectPanel*> bGSelectPanels;
    Label* titleText = nullptr;
    Image* outlineObj = nullptr;
    Label* starText = nullptr;
    Label* diaText = nullptr;
    std::string yellowBtn = "Sprite/btn_yellow";  // the select button of one not in use
    std::string blueBtn = "Sprite/btn_blue";      // the select button of the one in use
    // What was wrong with config/backgrounds.json, if anything.
    std::string pricesProblem;

protected:
    void WhenShown() override;

private:
    GameManager& game_;
};

}  // namespace ww

// The offer of one boost: its picture and name, the time it has left, and a video button that
// adds 20 minutes (usable up to 4 h 30 min left, the boost never passing 5 h), above the
// advertisement count. Closing it lets equal cats merge if the merge boost now runs.
#pragma once

#include <array>
#include <string>

#include "ui/panel.h"

namespace ww {

class ADRewardPanel;
class BoostBtn;
class Button;
class GameManager;
class Image;
class Label;

class BoostPanel : public Panel {
public:
    BoostPanel(Engine& engine, GameManager& game);

    void AdBtnClick();
    // The reward of one watched video.
    void GetBoost();

    int ID = 0;
    Label* effectText = nullptr;  // what the boost does
    Label* titleText = nullptr;
    Label* timeText = nullptr;
    Label* chargeText = nullptr;
    Label* timerText = nullptr;
    Image* titleImage = nullptr;
    Image* adFillImage = nullptr;  // the video mark on the button
    Button* adBtn = nullptr;
    std::array<std::string, 3> sprites{"Sprite/icon_boost_cash", "Sprite/icon_boost",
                                       "Sprite/icon_boost_merge"};
    ADRewardPanel* aDRewardPanel = nullptr;

protected:
    void WhenShown() override;
    void EveryFrame() override;
    void WhenHidden() override;

private:
    // The boost's button, or null for an id outside the three.
    BoostBtn* Btn() const;

    GameManager& game_;
};

}  // namespace ww

// Announces the end of a run after the last stage: four legend boxes are the reward, and
// once they are all open the campaign starts over with tougher enemies. It closes only
// through its button, and the back key leaves it alone.
#pragma once

#include <vector>

#include "ui/panel.h"

namespace ww {

class BoxOpenPanel;
class GameManager;
class Image;
class Label;

class RebirthPanel : public Panel {
public:
    static constexpr int kLegendBoxes = 4;
    static constexpr int kLegendBoxId = 3;

    RebirthPanel(Engine& engine, GameManager& game, BoxOpenPanel* boxOpenPanel);

    // Opens the legend boxes; the rebirth follows the last of them.
    void OkBtnClick();
    void OnBackKey() override {}

    BoxOpenPanel* boxOpenPanel = nullptr;
    Label* titleText = nullptr;
    Label* descText = nullptr;
    Label* okText = nullptr;
    Label* rebirthCntText = nullptr;
    std::vector<Image*> boxImages;

protected:
    void WhenShown() override;

private:
    GameManager& game_;
};

}  // namespace ww

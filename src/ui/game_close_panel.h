// The panel the back key opens when nothing else is open: "quit the game?" with yes and no.
#pragma once

#include "ui/panel.h"

namespace ww {

class Label;

class GameClosePanel : public Panel {
public:
    explicit GameClosePanel(Engine& engine);
    void GameClose();
    // A second back key while the question is open quits.
    void OnBackKey() override { GameClose(); }

    Label* titleText = nullptr;
    Label* yesText = nullptr;
    Label* noText = nullptr;

protected:
    void WhenShown() override;
};

}  // namespace ww

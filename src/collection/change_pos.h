// One deck position on the deck-change panel: the cat there now, and a tap that swaps in
// the chosen cat when the one-cat-per-element rule allows this position.
#pragma once

#include "platform/button.h"

namespace ww {

class CatPanel;
class GameManager;
class Panel;

class ChangePos : public Button {
public:
    ChangePos(GameManager& game, CatPanel& catPanel, Panel& changePanel, int position);

    // Shows the deck's cat at this position, offered (white) or not (grey).
    void SetInfo(int cardId, int newCardId, bool canChange);
    void Change();

    int id = -1;
    int selectid = -1;
    int posid = 0;
    bool changeable = false;
    Image* image = nullptr;
    Image* elementImage = nullptr;  // the rule at a glance
    CatPanel* catPanel = nullptr;

private:
    GameManager& game_;
    Panel& changePanel_;
};

}  // namespace ww

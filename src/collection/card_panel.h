// One tile of the collection: the card's picture in its rarity frame with its element, its
// level, its copies against the next level's need on a bar, an arrow when it can level, and
// a dark cover while the player has no copy. It redraws itself from the record every frame.
#pragma once

#include "platform/button.h"
#include "platform/engine.h"

namespace ww {

class GameManager;
class Label;

class CardPanel : public Button {
public:
    static constexpr Vec2 kSize{405, 540};

    CardPanel(Engine& engine, GameManager& game, int cardId);

    void SetInfo();

    int id = 0;
    int curCnt = 0;
    int maxCnt = 0;
    Label* levelText = nullptr;
    Label* cntText = nullptr;
    Label* nameText = nullptr;
    Image* fillImage = nullptr;
    Image* upArrowImage = nullptr;
    Image* maskImage = nullptr;
    Image* backImage = nullptr;

protected:
    void OnShown() override { SetInfo(); }

private:
    GameManager& game_;
};

}  // namespace ww

// The pop-up that presents a cat newly met on the way: one that joins the deck, or the
// first cat of an element that has just become available.
#pragma once

#include "ui/panel.h"

namespace ww {

class GameManager;
class Image;
class Label;

class NewCatPanel : public Panel {
public:
    NewCatPanel(Engine& engine, GameManager& game);

    void SetInfo(int id);

    Image* catImage = nullptr;
    Image* outlineImage = nullptr;
    Image* rarityImage = nullptr;
    Image* elementImage = nullptr;
    Label* titleText = nullptr;
    Label* nameText = nullptr;
    Label* descText = nullptr;
    Label* rarityText = nullptr;
    Label* okText = nullptr;

private:
    GameManager& game_;
};

}  // namespace ww

// Puts a cat into the deck: the deck's four positions, of which only those the
// one-cat-per-element rule allows take the new cat. A cat whose element is in the deck
// replaces that cat; any other may replace any cat.
#pragma once

#include <array>
#include <vector>

#include "ui/panel.h"

namespace ww {

class CardDescPanel;
class CatPanel;
class ChangePos;
class GameManager;
class Image;
class Label;

class CatChangePanel : public Panel {
public:
    CatChangePanel(Engine& engine, GameManager& game, CatPanel& catPanel, CardDescPanel& descPanel);

    // Whether some cat of the deck has the element of card `id`.
    bool CheckType() const;

    int id = 0;
    std::array<ChangePos*, 4> useCats{};
    Image* selectCat = nullptr;
    CardDescPanel* descPanel = nullptr;
    Label* titleText = nullptr;
    Label* descText = nullptr;

protected:
    void WhenShown() override;
    void WhenHidden() override;

private:
    int ElementOfCard(int card) const;

    GameManager& game_;
};

}  // namespace ww

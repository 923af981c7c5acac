// The small dialog that offers a level for diamonds when stars or copies are short: what is
// missing, what it costs, and the button that pays. The detail panel that opened it writes
// the amounts; the collection screen forwards the payment to it.
#pragma once

#include "ui/panel.h"

namespace ww {

class Button;
class CatPanel;
class Image;
class Label;

class DiaLevelupPanel : public Panel {
public:
    DiaLevelupPanel(Engine& engine, CatPanel& catPanel);

    Label* titleText = nullptr;
    Label* descText = nullptr;
    Button* diaBtn = nullptr;  // pays the diamonds
    Label* diaCostText = nullptr;
    Label* notEnoughStarText = nullptr;
    Label* notEnoughCardText = nullptr;
    Image* missItemImage = nullptr;

protected:
    void WhenShown() override;
};

}  // namespace ww

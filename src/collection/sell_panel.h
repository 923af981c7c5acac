// Sells spare copies of a card for stars: a slider and two buttons choose how many, at a
// price per copy by rarity. The last copy of a level-1 card never goes.
#pragma once

#include <string>

#include "ui/panel.h"

namespace ww {

class CardDescPanel;
class CatPanel;
class GameManager;
class Image;
class Label;
class Slider;
struct CardData;

class SellPanel : public Panel {
public:
    SellPanel(Engine& engine, GameManager& game, CatPanel& catPanel);

    void SetInfo(CardDescPanel& descPanel, CardData& data, const std::string& sprite,
                 const std::string& name);
    void MinusBtnClick();
    void PlusBtnClick();
    void SellBtnClick();

    CardDescPanel* descPanel = nullptr;
    int unitPrice = 0;
    int cnt = 0;
    int price = 0;
    Slider* slider = nullptr;
    Image* cardImage = nullptr;
    Label* nameText = nullptr;
    Label* cntText = nullptr;
    Label* priceText = nullptr;
    Label* sellText = nullptr;

protected:
    void WhenShown() override;
    void EveryFrame() override;

private:
    // The slider's step: one copy of those that may go.
    static double Step(const CardData& data);
    // The card record by id, looked up afresh: the record's lists may be replaced whole.
    CardData* Data();

    GameManager& game_;
    CatPanel& catPanel_;
    int cardId_ = -1;
};

}  // namespace ww

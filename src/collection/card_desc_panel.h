// A card's detail panel: its picture, level and copies, its combat and skill values (cats)
// or its effect (upgrade cards), and the four actions on it: level up with stars and
// copies, level up with diamonds for whatever is missing, put the cat into the deck, and
// sell spare copies. The collection has one for cats and one for upgrade cards.
#pragma once

#include <array>
#include <string>

#include "platform/sequencer.h"
#include "ui/panel.h"

namespace ww {

class Button;
class CatChangePanel;
class CatPanel;
class DiaLevelupPanel;
class GameManager;
class Image;
class Label;
class LevelupResultPanel;
class SellPanel;
struct CardData;

class CardDescPanel : public Panel {
public:
    // The panels it opens, made beside it on the same layer.
    struct Dialogs {
        DiaLevelupPanel& diaLevelupPanel;
        LevelupResultPanel& levelupResultPanel;
        SellPanel& sellPanel;
    };

    // The cards it shows: cats, with their combat values, or upgrade cards.
    enum class Cards { Cats, Upgrades };

    CardDescPanel(std::string name, Engine& engine, GameManager& game, CatPanel& catPanel,
                  const Dialogs& dialogs, Cards cards);

    // Filling (collection/card_desc_info.cpp).
    void ColorSet();
    void SetInfo();
    void CheckUseBtn();
    // Shown exactly when a spare copy may be sold.
    void ShowSellBtn();

    // Prices and actions (collection/card_levelling.cpp).
    void SetCost();
    void LevelUpBtnClick();
    void DiaLevelUpBtnClick();
    void LevelUp();
    void UseBtnClick();
    void SellBtnClick();

    // Set by the opener before showing.
    int id = 0;
    bool nothave = false;

    CardData* data = nullptr;  // as last looked up
    int starCost = 0;
    int diaCost = 0;
    int starX = 0;
    int cardX = 0;
    Color yellowColor = Color::Rgb(0xffd93b);
    Color blueColor = Color::Rgb(0xcfe6ff);

    Image* catImage = nullptr;
    Image* missItemImage = nullptr;  // the card as the diamond dialog shows it
    Label* levelText = nullptr;
    Image* fillImage = nullptr;
    Label* progressText = nullptr;
    Image* upArrowImage = nullptr;
    Image* rarityImage = nullptr;
    Label* rarityText = nullptr;
    Image* elementImage = nullptr;
    Label* nameText = nullptr;
    Label* descText = nullptr;
    Node* catStats = nullptr;  // the rows below, for cat cards
    Label* damageLabel = nullptr;
    Label* damageText = nullptr;
    Label* attackSpeedLabel = nullptr;
    Label* attackSpeedText = nullptr;
    Label* rangeLabel = nullptr;
    Label* rangeText = nullptr;
    Label* skillLabel = nullptr;
    Label* skillText = nullptr;
    Node* skill2Row = nullptr;
    Label* skill2Label = nullptr;
    Label* skill2Text = nullptr;
    std::array<Image*, 5> descOutLineImages{};
    Image* outLineImage = nullptr;
    Label* percentLabel = nullptr;
    Label* percentText = nullptr;
    Image* maxlevelObj = nullptr;
    Image* alreadyUseObj = nullptr;
    Image* catCase = nullptr;
    Image* flashImage = nullptr;
    Button* levelUpBtn = nullptr;
    Button* useBtn = nullptr;
    Button* sellBtn = nullptr;
    Label* levelUpBtnText = nullptr;
    Label* useBtnText = nullptr;
    Label* sellBtnText = nullptr;
    Label* alreadyUseText = nullptr;
    Label* starCostText = nullptr;
    Label* diaCostText = nullptr;
    Label* notEnoughStarText = nullptr;
    Label* notEnoughCardText = nullptr;

    CatChangePanel* catChangePanel = nullptr;
    CatPanel& catPanel;
    DiaLevelupPanel& diaLevelupPanel;
    LevelupResultPanel& levelupResultPanel;
    SellPanel& sellPanel;

protected:
    void WhenShown() override;
    void WhenHidden() override;

private:
    // Layout (collection/card_desc_panel.cpp).
    void BuildCard(Node& upper);
    void BuildStats(Node& upper);
    void BuildButtons(Node& lower, float levelUpX);
    void ShowArrowWhenReady();
    void FillCat(const CardData& card);
    void FillUpgrade(const CardData& card);
    void Flash();
    // The card record by id, looked up afresh: the record's lists may be replaced whole.
    CardData* Data();

    GameManager& game_;
    CorHandle arrowStep_;
    Image* rarityBack_ = nullptr;
};

}  // namespace ww

// The collection screen: all 28 cards as tiles on a strip of seven pages (the upgrade cards,
// then the cats of each element), a tab per page with its novelty badge, the star and diamond
// balances, and markers on the deck's cats. Closing it lets the board catch up with what the
// upgrade cards changed.
#pragma once

#include <array>
#include <vector>

#include "platform/sequencer.h"
#include "ui/panel.h"

namespace ww {

class Button;
class CardDescPanel;
class CardPanel;
class GameManager;
class Image;
class Label;
class ScrollStrip;

class CatPanel : public Panel {
public:
    static constexpr int kPageCount = 7;
    static constexpr float kPageWidth = 960;

    CatPanel(Engine& engine, GameManager& game);

    // Words and counters.
    void SetText();
    void SetOutLine();
    void SetNewText();
    // Counts a balance counter up to the balance: 0 stars, 1 diamonds.
    void IncreaseMoney(int id);

    // Pages: the strip's position is 0 at page 0 and -kPageWidth per page after it.
    void ContentXMove(int id);
    bool ContentXCheck(float min, float max) const;
    float ContentX() const;
    void SetBtnColorSet(int id);

    // Buttons.
    void ShowCardDescPanel(int id);
    void ShowItemDescPanel(int id);
    void DiaLevelUpBtnClick();
    void StarBtnClick();
    void xBtnClick();

    Label* starText = nullptr;
    Label* diaText = nullptr;
    Label* titleText = nullptr;
    std::vector<Label*> itemNameTexts;
    std::vector<Label*> catNameTexts;
    CardDescPanel* descPanel = nullptr;
    CardDescPanel* itemdescPanel = nullptr;
    std::array<Image*, 4> focusImages{};
    std::vector<CardPanel*> cardPanels;
    std::array<Button*, kPageCount> btnList{};
    std::array<Label*, kPageCount> newTexts{};
    ScrollStrip* content = nullptr;

protected:
    void WhenShown() override;
    void EveryFrame() override;
    void WhenHidden() override;

private:
    void BuildHeader();
    void BuildPages();
    // The page whose range holds the strip's position, or -1.
    int PageAt() const;
    // After a swipe the strip settles on the nearest page.
    void SnapAfterSwipe();
    void MoveStripTo(float offset, float seconds);

    GameManager& game_;
    AnimId pageMove_ = 0;
    std::array<CorHandle, 2> counts_{};
};

}  // namespace ww

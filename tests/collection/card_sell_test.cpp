/*
 * Checks the selling of card copies for stars. The count starts at zero, the plus and minus
 * buttons move it within what the card can spare, and the sell button pays the count times the
 * unit price, takes the copies and closes the panel. A card at level 1 keeps its last copy; a
 * higher one may sell them all.
 */
#include "collection/sell_panel.h"

#include <gtest/gtest.h>

#include <climits>

#include "collection/support/collection_fixture.h"
#include "platform/button.h"
#include "platform/slider.h"

namespace ww {
namespace {

class CardSellPanelTest : public CollectionTest {
protected:
    // The card needs a spare copy, or its sell button is not shown to be tapped. The wait lets the
    // sell panel open before a test presses its buttons.
    SellPanel& OpenSell(int id) {
        CardDescPanel& panel = OpenCard(id);
        Tap(*panel.sellBtn);
        Wait(0.4);
        return panel.sellPanel;
    }
    void Press(SellPanel& sell, const char* button, int times = 1) {
        for (int i = 0; i < times; ++i) Tap(*sell.Find(button));
    }
};

TEST_F(CardSellPanelTest, TheButtonsStepOneCopyAndStopShortOfTheLastLevelOneCopy) {
    MyInfo info = Saved();
    info.cardDatas[0].curCnt = 3;
    Open(info);
    SellPanel& sell = OpenSell(0);
    EXPECT_EQ(sell.unitPrice, 10);
    EXPECT_EQ(sell.cntText->text, "X0");
    // Three copies at level 1 leave two to sell, so the third press changes nothing.
    const int expected[] = {1, 2, 2};
    for (int cnt : expected) {
        Press(sell, "plusBtn");
        EXPECT_EQ(sell.cnt, cnt);
    }
    EXPECT_EQ(sell.priceText->text, "20");
    Press(sell, "minusBtn");
    EXPECT_EQ(sell.cnt, 1);
    Press(sell, "minusBtn");  // from one copy straight to none
    EXPECT_EQ(sell.cnt, 0);
    EXPECT_FLOAT_EQ(sell.slider->Value(), 0);
}

TEST_F(CardSellPanelTest, SellingPaysStarsCountsThemUpAndClosesThePanel) {
    MyInfo info = Saved();
    info.star = 5;
    info.cardDatas[0].curCnt = 3;
    Open(info);
    SellPanel& sell = OpenSell(0);
    Press(sell, "plusBtn", 2);
    Press(sell, "sellBtn");
    EXPECT_EQ(Card(0).curCnt, 1);
    EXPECT_EQ(game->myInfo.star, 25);
    // The record holds 25 stars as soon as the button is pressed; the wait is for the star text to
    // count up and the panel to close.
    Wait(0.6);
    EXPECT_FALSE(sell.Shown());
    EXPECT_EQ(Screen().starText->text, "25");
    // One copy of a level-1 card is left: nothing more to sell.
    EXPECT_FALSE(CatDesc().sellBtn->Shown());
    EXPECT_EQ(CatDesc().progressText->text, "1/5");
}

TEST_F(CardSellPanelTest, PastLevelOneEveryCopyMayGo) {
    MyInfo info = Saved();
    info.cardDatas[13].level = 2;
    info.cardDatas[13].curCnt = 3;
    Open(info);
    SellPanel& sell = OpenSell(13);
    Press(sell, "plusBtn", 3);
    EXPECT_EQ(sell.cnt, 3);
    // Three copies at 40 stars each.
    EXPECT_EQ(sell.price, 120);
    Press(sell, "sellBtn");
    EXPECT_EQ(Card(13).curCnt, 0);
    EXPECT_EQ(game->myInfo.star, 120);
    EXPECT_FALSE(CatDesc().sellBtn->Shown());
}

TEST_F(CardSellPanelTest, StarsAtTheirEndStayThereWhenCopiesAreSold) {
    MyInfo info = Saved();
    // The sale is worth 120 stars but there is room for only 10, so the sum has to stop at INT_MAX
    // instead of overflowing.
    info.star = INT_MAX - 10;
    info.cardDatas[13].level = 2;
    info.cardDatas[13].curCnt = 3;
    Open(info);
    SellPanel& sell = OpenSell(13);
    Press(sell, "plusBtn", 3);
    Press(sell, "sellBtn");
    EXPECT_EQ(Card(13).curCnt, 0);
    EXPECT_EQ(game->myInfo.star, INT_MAX);
}

TEST_F(CardSellPanelTest, SellingNoCopyDoesNothing) {
    MyInfo info = Saved();
    // Two copies, so that the sell button is offered at level 1 and the panel can be opened with
    // its count left at zero.
    info.cardDatas[24].curCnt = 2;
    Open(info);
    SellPanel& sell = OpenSell(24);
    EXPECT_EQ(sell.unitPrice, 30);
    Press(sell, "sellBtn");
    EXPECT_TRUE(sell.Shown());
    EXPECT_EQ(Card(24).curCnt, 2);
    EXPECT_EQ(game->myInfo.star, 0);
}

}  // namespace
}  // namespace ww

/*
 * Plays the collection screen inside a running game. A test edits a Saved() record, opens the game
 * on it, brings up the collection and reads tiles, badges, titles and counters; later changes go
 * straight to game->myInfo. Movement and springs take game time, so Wait or Frames has to run
 * before a settled state is read. Levelling an upgrade card changes the record at once, but the
 * board takes it up when the screen closes, so those tests look at the board on both sides of
 * xBtnClick.
 */
#include <gtest/gtest.h>

#include "collection/card_panel.h"
#include "collection/levelup_result_panel.h"
#include "collection/support/collection_fixture.h"
#include "platform/image.h"
#include "platform/scroll_strip.h"

namespace ww {
namespace {

using CollectionScreenTest = CollectionTest;

// The badge is the parent node of its count text, so visibility is read there and not on the text.
bool BadgeShown(const CatPanel& screen, int page) {
    return screen.newTexts[page]->Parent()->Shown();
}

TEST_F(CollectionScreenTest, NoveltyBadgesShowTheirCountsAndClearOnceTheirPageIsOnScreen) {
    MyInfo info = Saved();
    info.newCnt = {0, 2, 0, 1, 0, 0, 0};  // two new fire cats, one new ice cat
    Open(info);
    OpenScreen();
    EXPECT_FALSE(BadgeShown(Screen(), 0));
    EXPECT_TRUE(BadgeShown(Screen(), 1));
    EXPECT_EQ(Screen().newTexts[1]->text, "2");
    EXPECT_TRUE(BadgeShown(Screen(), 3));
    EXPECT_EQ(Screen().newTexts[3]->text, "1");

    // Page 0 holds the upgrade cards from 24 up and page n the four cats from 4(n - 1), so page 3
    // is ice, cards 8 to 11. Getting there from page 0 crosses page 1.
    Screen().ContentXMove(3);
    // On the way past the fire page that page's count goes too.
    Wait(1.1);
    EXPECT_EQ(game->myInfo.newCnt, (std::vector<int>{0, 0, 0, 0, 0, 0, 0}));
    EXPECT_FALSE(BadgeShown(Screen(), 3));
    // Titles start at word 4 for page 0, which makes page 3 word 7.
    EXPECT_EQ(Screen().titleText->text, Upgrade(7));
    // The open tab is white, the others grey.
    EXPECT_EQ(Screen().btnList[3]->color, Color::White());
    EXPECT_EQ(Screen().btnList[0]->color, game->board.greyColor);
}

TEST_F(CollectionScreenTest, EachPageHasItsTitleAndTheStripSettlesOnAPageAfterASwipe) {
    Open(Saved());
    OpenScreen();
    EXPECT_EQ(Screen().titleText->text, Upgrade(4));
    // The list ends on page 0 so that the strip rests at x 0 when the swipe below begins.
    for (int page : {6, 2, 0}) {
        Screen().ContentXMove(page);
        Wait(1.1);
        // The strip moves left under a fixed window: page 2 sits at minus two page widths.
        EXPECT_FLOAT_EQ(Screen().ContentX(), -page * CatPanel::kPageWidth);
        EXPECT_EQ(Screen().titleText->text, Upgrade(4 + page));
    }
    // A swipe of a little more than half a page lands on the next page.
    const Vec2 from = engine.scene.CentreOf(*Screen().content);
    // Dragging left by 0.6 of a page puts page 1 nearest, at 0.4 of a page away against 0.6 for
    // page 0.
    Drag(from, from - Vec2{CatPanel::kPageWidth * 0.6f, 0});
    Wait(0.4);
    EXPECT_FLOAT_EQ(Screen().ContentX(), -CatPanel::kPageWidth);
    EXPECT_EQ(Screen().titleText->text, Upgrade(5));
}

TEST_F(CollectionScreenTest, TilesShowCopiesTheLevelArrowTheHighestLevelAndTheCover) {
    MyInfo info = Saved();
    info.cardDatas[0].curCnt = 5;  // 5 of 5: ready to level
    info.cardDatas[4].curCnt = 3;
    info.cardDatas[25].level = 7;  // the slot card's highest level
    Open(info);
    OpenScreen();
    const auto Tile = [this](int id) -> CardPanel& { return *Screen().cardPanels[id]; };
    EXPECT_EQ(Tile(0).cntText->text, "5/5");
    EXPECT_TRUE(Tile(0).upArrowImage->Shown());
    EXPECT_EQ(Tile(4).cntText->text, "3/5");
    // 3 copies of the 5 needed fill 3 / 5 = 0.6 of the bar.
    EXPECT_FLOAT_EQ(Tile(4).fillImage->FillAmount(), 0.6f);
    EXPECT_FALSE(Tile(4).upArrowImage->Shown());
    EXPECT_EQ(Tile(25).cntText->text, "Max");
    EXPECT_EQ(Tile(25).levelText->text, "LV.7");
    EXPECT_FLOAT_EQ(Tile(25).fillImage->FillAmount(), 1);
    EXPECT_FALSE(Tile(25).upArrowImage->Shown());
    EXPECT_TRUE(Tile(1).maskImage->Shown());  // no copy of the rare fire cat yet
    EXPECT_FALSE(Tile(0).maskImage->Shown());
    // The tiles follow the record while the screen is open.
    Card(1).curCnt = 1;
    // One frame is enough for the tiles to read the changed record again.
    Frames(1);
    EXPECT_FALSE(Tile(1).maskImage->Shown());
    EXPECT_EQ(Tile(1).nameText->text, TextManager::Instance->GetCat(1));
    // Cats take their names from GetCat by card id; upgrade cards take theirs from the upgrade
    // words, card 24 at word 0.
    EXPECT_EQ(Tile(24).nameText->text, Upgrade(0));
}

TEST_F(CollectionScreenTest, TheDeckMarkersSitOnTheDecksCatsInTileOrder) {
    MyInfo info = Saved();
    // The deck is out of order on purpose. Markers follow tile order, so marker k is expected on
    // tile 4k: 0, 4, 8, 12.
    info.selectCats = {12, 0, 8, 4};
    Open(info);
    OpenScreen();
    for (int k = 0; k < 4; ++k) {
        EXPECT_TRUE(Screen().focusImages[k]->Shown());
        EXPECT_EQ(Screen().focusImages[k]->Parent(), Screen().cardPanels[4 * k]) << k;
        // A marker is a child of its tile, so a zero local position puts it exactly on the tile.
        EXPECT_EQ(Screen().focusImages[k]->localPosition, Vec3{});
    }
}

TEST_F(CollectionScreenTest, ACatNotOwnedOpensWithoutItsButtonsAndAnUpgradeCardNotOwnedNotAtAll) {
    MyInfo info = Saved();
    info.cardDatas[26].curCnt = 0;
    Open(info);
    CardDescPanel& cat = OpenCard(1);
    EXPECT_TRUE(cat.Shown());
    EXPECT_TRUE(cat.nothave);
    EXPECT_FALSE(cat.levelUpBtn->Shown());
    EXPECT_FALSE(cat.useBtn->Shown());
    EXPECT_FALSE(cat.sellBtn->Shown());
    cat.Close();
    Wait(0.5);
    // Reading the sounds also empties the list, so the check below sees just what the refused call
    // plays.
    Sounds();
    // Called directly because OpenCard would hand back a panel as if it had opened.
    Screen().ShowItemDescPanel(26);
    Frames(1);
    EXPECT_FALSE(ItemDesc().Shown());
    EXPECT_EQ(Sounds(), std::vector<std::string>{});
}

TEST_F(CollectionScreenTest, ClosingAfterASummonLevelLiftsTheBoardsLowerCatsToTheNewGrade) {
    MyInfo info = Saved();
    info.star = 1000;
    info.cardDatas[24].curCnt = 3;
    // Slots 0 and 15 hold grade 1 cats, below the coming summon grade of 2, and slot 1 a grade 3
    // cat, which must keep its grade.
    Put(info, 0, 0, 1);
    Put(info, 1, 4, 3);
    Put(info, 15, 8, 1);
    Open(info);
    CardDescPanel& panel = OpenCard(24);
    panel.LevelUpBtnClick();
    EXPECT_EQ(game->myInfo.makeGrade, 2);
    panel.levelupResultPanel.Close();
    Wait(0.5);
    // The board waits for the screen to close.
    EXPECT_EQ(CatOn(0)->Grade(), 1);
    Screen().xBtnClick();
    Wait(1);
    EXPECT_EQ(CatOn(0)->Grade(), 2);
    EXPECT_EQ(CatOn(0)->damage.ToString(), "30");
    EXPECT_EQ(CatOn(1)->Grade(), 3);
    EXPECT_EQ(CatOn(15)->Grade(), 2);
    // The lift has to reach the save file too, not just the cats on the board.
    EXPECT_EQ(ReadSave().slotDatas[15], SlotData(15, 1, 8, 2));
    EXPECT_EQ(game->home.makeGradeText->text, "2");
    EXPECT_FALSE(game->panels.Paused());
}

TEST_F(CollectionScreenTest, ClosingAfterASlotLevelOpensTheNextMakeSlot) {
    MyInfo info = Saved();
    info.star = 1000;
    info.cardDatas[25].curCnt = 2;
    Open(info);
    OpenCard(25).LevelUpBtnClick();
    EXPECT_EQ(game->myInfo.makeSlotCnt, 10);
    // Slots count from 0, so index 9 is the tenth. The record already says 10 while the board's
    // slot is still shut.
    EXPECT_FALSE(game->board.makeSlots[9]->IsOpen());
    Screen().xBtnClick();
    Frames(1);
    EXPECT_TRUE(game->board.makeSlots[9]->IsOpen());
}

TEST_F(CollectionScreenTest, TheStarCounterCountsUpToANewBalanceInHalfASecond) {
    MyInfo info = Saved();
    info.star = 100;
    Open(info);
    OpenScreen();
    EXPECT_EQ(Screen().starText->text, "100");
    game->myInfo.star = 400;
    // The new balance is set first; the call then has the counter run from the 100 it shows to the
    // 400 held.
    Screen().IncreaseMoney(0);
    Wait(0.25);
    // Half of the 0.5 s run should show about 100 + 300 / 2 = 250; the bounds of 200 and 300 leave
    // room for easing and frame steps.
    const int halfway = std::stoi(Screen().starText->text);
    EXPECT_GT(halfway, 200);
    EXPECT_LT(halfway, 300);
    Wait(0.3);
    EXPECT_EQ(Screen().starText->text, "400");
    // A balance below the number shown is shown at once.
    game->myInfo.star = 50;
    Screen().IncreaseMoney(0);
    EXPECT_EQ(Screen().starText->text, "50");
}

}  // namespace
}  // namespace ww

/*
 * Checks how equal cats join without a drag, and how a change of deck replaces the cats on the
 * board. The tests write slots into a saved record, open a game on it, start merging or a card
 * change, and let frames pass before reading the board back. The flag isUnion ties these together:
 * it is up while a cat appears, merges or changes card, and comes down when the cat has settled.
 * The waits follow that timing, since an early look finds cats still in motion.
 */
#include <gtest/gtest.h>

#include "battle/cat_damage.h"
#include "board/support/board_fixture.h"

namespace ww {
namespace {

using AutoMergeTest = BoardTest;

TEST_F(AutoMergeTest, WithBoostAndSettingOnTheFirstTwoEqualCatsMergeAndTheThirdWaits) {
    MyInfo info = Saved();
    Put(info, 0, 0, 2);
    Put(info, 1, 0, 2);
    Put(info, 2, 0, 2);
    Put(info, 15, 0, 2);  // field cats are never merged by themselves
    Open(info);
    game->myInfo.makePercent = -1;  // no draw adds a grade: the grades below are exact
    game->myInfo.unionPercent = -1;
    // Only the boost is set here, so the setting has to come switched on from Saved().
    game->board.autoMerge = true;
    game->AutoMergeAll();
    Wait(0.5);
    EXPECT_EQ(CatOn(0), nullptr);
    ASSERT_NE(CatOn(1), nullptr);
    EXPECT_EQ(CatOn(1)->Grade(), 3);
    EXPECT_EQ(CatOn(2)->Grade(), 2);
    EXPECT_EQ(CatOn(15)->Grade(), 2);
    // Another grade-2 fire cat arriving on slot 0 goes into the one that waited, and the
    // grade-3 cat that makes goes on into the other grade-3 cat: merges chain.
    game->myInfo.makeGrade = 2;
    game->MakeBtnClick();
    Wait(1.5);
    EXPECT_EQ(CatOn(0), nullptr);
    EXPECT_EQ(CatOn(2), nullptr);
    EXPECT_EQ(CatOn(1)->Grade(), 4);
    // The two left are the grade-4 cat on slot 1 and the field cat on slot 15: makeCats lists
    // field cats too.
    EXPECT_EQ(game->board.makeCats.size(), 2u);
}

TEST_F(AutoMergeTest, NothingMergesByItselfUnlessBothTheBoostAndTheSettingAreOn) {
    const struct {
        bool boost;
        int setting;
    } cases[] = {{true, 0}, {false, 1}, {false, 0}};
    for (const auto& c : cases) {
        MyInfo info = Saved();
        info.autoMerge = c.setting;
        Open(info);
        game->myInfo.makePercent = -1;
        game->board.autoMerge = c.boost;
        // The saved deck holds card 0 alone and no draw adds a grade, so the two summons are equal
        // and a merge would empty a slot.
        game->MakeBtnClick();
        game->MakeBtnClick();
        game->AutoMergeAll();
        Wait(1);
        EXPECT_EQ(CatOn(0)->Grade(), 1);
        EXPECT_EQ(CatOn(1)->Grade(), 1);
        scene.Close();
    }
}

TEST_F(AutoMergeTest, SummonedCatsMergeOnceTheyHaveSettled) {
    Open(Saved());
    game->board.autoMerge = true;
    game->MakeBtnClick();
    game->MakeBtnClick();
    EXPECT_NE(CatOn(1), nullptr);  // both appearing: neither merges yet
    Wait(0.2);
    EXPECT_TRUE(CatOn(1)->isUnion);
    Wait(0.4);
    EXPECT_EQ(game->board.makeCats.size(), 1u);
    // The draws stay on in this test, so a bonus grade is possible: two grade-1 cats give 2 or
    // more.
    EXPECT_GE(game->board.makeCats.front()->Grade(), 2);
}

TEST_F(AutoMergeTest, StartingTheBoostMergesEqualCatsAlreadyOnTheBoardAFewFramesLater) {
    MyInfo info = Saved();
    Put(info, 3, 9, 4);
    Put(info, 6, 9, 4);
    Open(info);
    game->MergeBoostOn();
    EXPECT_TRUE(game->board.autoMerge);
    EXPECT_FALSE(CatOn(3)->isUnion);
    Wait(0.05);
    EXPECT_TRUE(CatOn(3)->isUnion);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"CatReturn", "CatReturn"}));
    Wait(0.4);
    EXPECT_EQ(CatOn(3), nullptr);
    EXPECT_GE(CatOn(6)->Grade(), 5);
}

TEST_F(AutoMergeTest, ADeckChangeTurnsTheOldCardsCatsIntoTheNewCardAtTheSameGrade) {
    MyInfo info = Saved();
    info.selectCats = {0, 4};
    Put(info, 15, 0, 5);
    Put(info, 2, 0, 1);
    Put(info, 3, 4, 2);
    Open(info);
    Hold();  // the collection screen is open
    // The arguments are the deck position, the card leaving it and the card coming in: position 0
    // goes from card 0 to card 1, and {0, 4} becomes {1, 4}.
    game->ChangeCatID(0, 0, 1);
    // The board and the record change at once.
    EXPECT_EQ(CatOn(15)->id, 1);
    EXPECT_EQ(CatOn(15)->Grade(), 5);
    EXPECT_EQ(CatOn(15)->damage, GradeDamage(23, 5));
    EXPECT_EQ(CatOn(2)->id, 1);
    EXPECT_EQ(CatOn(3)->id, 4);
    EXPECT_EQ(game->myInfo.slotDatas[15], SlotData(15, 1, 1, 5));
    EXPECT_EQ(game->myInfo.selectCats, (std::vector<int>{1, 4}));
    EXPECT_EQ(ReadSave().slotDatas[15], SlotData(15, 1, 1, 5));
    // Still three, because the replaced cats leave the list as their successors join it.
    EXPECT_EQ(game->board.makeCats.size(), 3u);
    // Their appearance waits for the screen to close.
    Frames(30);
    EXPECT_EQ(CatOn(15)->localScale, (Vec2{1, 1}));
    Release();
    Frames(1);
    EXPECT_EQ(CatOn(15)->localScale, (Vec2{2, 2}));
    EXPECT_TRUE(CatOn(15)->isUnion);
    Wait(0.2);
    EXPECT_EQ(CatOn(15)->localScale, (Vec2{1, 1}));
    EXPECT_FALSE(CatOn(15)->isUnion);
    EXPECT_EQ(CatOn(15)->sortingOrder, Cat::kRestingOrder);
}

TEST_F(AutoMergeTest, ADeckChangeWithoutCatsOfTheCardOnlyRewritesTheDeck) {
    MyInfo info = Saved();
    info.selectCats = {0, 4, 8};
    Put(info, 0, 4, 3);
    Open(info);
    game->ChangeCatID(2, 8, 11);
    EXPECT_EQ(game->myInfo.selectCats, (std::vector<int>{0, 4, 11}));
    EXPECT_EQ(CatOn(0)->id, 4);
    // Positions outside the deck and cards that are no cats change nothing.
    game->ChangeCatID(4, 0, 1);
    game->ChangeCatID(-1, 0, 1);
    // Slot 0 holds a cat of card 4, so a change to 24 that slipped through would show on the board
    // as well as in the deck.
    game->ChangeCatID(0, 4, 24);
    EXPECT_EQ(game->myInfo.selectCats, (std::vector<int>{0, 4, 11}));
    EXPECT_EQ(CatOn(0)->id, 4);
}

TEST_F(AutoMergeTest, ANewChangeAtTheSamePositionStopsTheOldOnesAppearance) {
    MyInfo info = Saved();
    Put(info, 0, 0, 2);
    Open(info);
    Hold();
    game->ChangeCatID(0, 0, 1);
    Cat* first = CatOn(0);
    // This comes while the first change is still held, so the card-1 cat is replaced before it has
    // appeared. Its pending appearance must not run on a cat that has left play.
    game->ChangeCatID(0, 1, 2);
    Release();
    Wait(0.3);
    EXPECT_FALSE(first->InPlay());
    EXPECT_EQ(CatOn(0)->id, 2);
    EXPECT_EQ(CatOn(0)->Grade(), 2);
    EXPECT_EQ(game->myInfo.selectCats, std::vector<int>{2});
}

}  // namespace
}  // namespace ww

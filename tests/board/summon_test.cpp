/*
 * Follows a summon from the button to a cat at rest. MakeBtnClick checks the cash and whatever
 * holds the button back, chooses a card from the deck and a grade, places the cat on the first
 * empty make slot and then takes the price; when no slot is left, the recycle bin replaces the
 * button. The tutorial tests set stage and step on the running game, since both decide what a
 * click does. The later tests cover MakeGradeUp, which works over time, so they step through it
 * with Wait, and SetMakeSlot.
 */
#include <gtest/gtest.h>

#include <set>

#include "board/support/board_fixture.h"
#include "platform/button.h"
#include "platform/image.h"
#include "platform/label.h"

namespace ww {
namespace {

using SummonTest = BoardTest;

// Slot 0 is taken, so the cat must land on slot 1. Cash equal to the price of 4 is enough and
// leaves 0.
TEST_F(SummonTest, ATapPaysThePriceAndPutsACatOfTheDeckOnTheFirstEmptySlot) {
    MyInfo info = Saved();
    info.cash = 4;  // exactly the price
    Put(info, 0, 0, 1);
    Open(info);
    TapSummon();
    Cat* cat = CatOn(1);
    ASSERT_NE(cat, nullptr);
    EXPECT_EQ(cat->id, 0);
    EXPECT_EQ(cat->Grade(), 1);
    EXPECT_EQ(cat->damage.ToString(), "20");
    EXPECT_EQ(game->myInfo.cash, 0);
    EXPECT_EQ(game->home.cashText->text, "0");
    EXPECT_EQ(game->myInfo.slotDatas[1], SlotData(1, 1, 0, 1));
    EXPECT_EQ(Sounds(), std::vector<std::string>{"MakeCat"});
    // The save came with the placing, before the payment.
    EXPECT_EQ(ReadSave().slotDatas[1], SlotData(1, 1, 0, 1));
    EXPECT_EQ(ReadSave().cash, 4);
    EXPECT_TRUE(game->home.makeBtn->Shown());
}

// A new cat has isUnion set until it has shrunk from double size to normal. A test that wants to
// drag it has to wait for that first, as the tutorial test below does.
TEST_F(SummonTest, ANewCatArrivesLargeAndMarkedAsMergingThenSettles) {
    Open(Saved());
    game->MakeBtnClick();
    Cat* cat = CatOn(0);
    ASSERT_NE(cat, nullptr);
    EXPECT_EQ(cat->localScale, (Vec2{2, 2}));
    EXPECT_EQ(cat->gradeText->localScale, (Vec2{2, 2}));
    EXPECT_TRUE(cat->isUnion);
    EXPECT_EQ(cat->sortingOrder, Cat::kLiftedOrder);
    Wait(0.2);
    EXPECT_EQ(cat->localScale, (Vec2{1, 1}));
    EXPECT_FALSE(cat->isUnion);
    EXPECT_EQ(cat->sortingOrder, Cat::kRestingOrder);
}

// Three separate reasons to refuse a click: too little cash, a hold on the game, and the
// tutorial's own flag. A refused click must neither add a cat nor take cash.
TEST_F(SummonTest, WithoutEnoughCashOrWhileHeldBackNothingHappens) {
    MyInfo info = Saved();
    info.cash = 3;
    Open(info);
    game->MakeBtnClick();
    EXPECT_TRUE(game->board.makeCats.empty());
    EXPECT_EQ(game->myInfo.cash, 3);
    Frames(1);
    EXPECT_TRUE(game->board.makeMaskObj->Shown());  // the mask says so before the tap
    game->myInfo.cash = 100;
    // The mask is brought up to date once a frame, so a change of cash shows after the next one.
    Frames(1);
    EXPECT_FALSE(game->board.makeMaskObj->Shown());
    // With 100 in cash the price no longer stops a click. The first one below is stopped by the
    // hold, the second, after the release, by isTutorialMake alone.
    Hold();
    game->MakeBtnClick();
    Release();
    game->tutorial.isTutorialMake = true;
    game->MakeBtnClick();
    EXPECT_TRUE(game->board.makeCats.empty());
    EXPECT_EQ(game->myInfo.cash, 100);
}

TEST_F(SummonTest, FillingTheLastEmptySlotTurnsTheButtonIntoTheRecycleBin) {
    MyInfo info = Saved();
    for (int slot = 0; slot < 8; ++slot) Put(info, slot, 0, 5);
    Open(info);
    game->MakeBtnClick();
    EXPECT_NE(CatOn(8), nullptr);
    // It was the one empty slot: none is left.
    for (const CatSlot* slot : game->board.makeSlots) EXPECT_FALSE(slot->IsOpen() && !slot->cat);
    EXPECT_TRUE(game->board.recycle->Shown());
    EXPECT_FALSE(game->home.makeBtn->Shown());
    // 1000 at the start less the price of 4.
    EXPECT_EQ(game->myInfo.cash, 996);
}

TEST_F(SummonTest, AFullBoardTakesNoCashAndStillOffersTheBin) {
    MyInfo info = Saved();
    for (int slot = 0; slot < 9; ++slot) Put(info, slot, 0, 5);
    Open(info);
    // Puts the summon button back by hand, so that the click really meets a full board and has to
    // bring the bin back itself.
    game->ShowRecycleBin(false);
    game->MakeBtnClick();
    EXPECT_EQ(game->myInfo.cash, 1000);
    EXPECT_EQ(game->board.makeCats.size(), 9u);
    EXPECT_TRUE(game->board.recycle->Shown());
    EXPECT_EQ(Sounds(), std::vector<std::string>{});
}

TEST_F(SummonTest, TheSummonChanceAddsAGradeOnlyFromStageFive) {
    const struct {
        int stage;
        int low, high;  // how many of 150 summons come out a grade higher
    } cases[] = {{4, 0, 0}, {5, 8, 32}};  // 13 in 100 at makePercent 12: about 19.5
    // Stage 4 must give no higher grade at all. At stage 5, draws 0 to 12 count, so 150 × 0.13 =
    // 19.5 are expected; with a standard deviation of about 4, the bounds 8 and 32 lie nearly
    // three deviations out.
    for (const auto& c : cases) {
        MyInfo info = Saved(c.stage);
        info.cash = 1'000'000;
        Open(info);
        // The first run's new cat of the stage greets the player first; its panel would
        // hold the summons back.
        while (Panel* top = game->panels.Top()) top->Hide();
        ASSERT_EQ(game->myInfo.makePercent, 12);
        engine.random.Seed(11);
        int higher = 0;
        for (int i = 0; i < 150; ++i) {
            game->MakeBtnClick();
            higher += CatOn(0)->Grade() == 2;
            // Emptying slot 0 each round sends the next cat there again, which is why CatOn(0)
            // above is the new one. The cat stays in makeCats until Despawn, so front() still
            // finds it on the next line.
            game->RemoveSlotData(Slot(0));
            game->board.objectPoolManager->Despawn(game->board.makeCats.front());
        }
        EXPECT_GE(higher, c.low) << "stage " << c.stage;
        EXPECT_LE(higher, c.high) << "stage " << c.stage;
        scene.Close();
    }
}

TEST_F(SummonTest, ASummonAtGradeTwoHitsByTheGradeRule) {
    MyInfo info = Saved();
    info.makeGrade = 2;
    Open(info);
    game->MakeBtnClick();
    EXPECT_EQ(CatOn(0)->Grade(), 2);
    // Grade 2 is one step of 1.5 above the card's own 20.
    EXPECT_EQ(CatOn(0)->damage.ToString(), "30");
}

TEST_F(SummonTest, TheDeckDecidesTheCardAndTheThirdTutorialStepAlwaysGivesThePoisonCat) {
    MyInfo info = Saved();
    info.selectCats = {8, 13};
    Open(info);
    engine.random.Seed(3);
    std::set<int> cards;
    // Eight summons fit on the nine open make slots. With the seed fixed, both deck cards turn up
    // among them, and no other card may.
    for (int i = 0; i < 8; ++i) game->MakeBtnClick();
    for (Cat* cat : game->board.makeCats) cards.insert(cat->id);
    EXPECT_EQ(cards, (std::set<int>{8, 13}));
    scene.Close();

    Open(Saved());
    // Set after Open, so they act on the click and not on the start of the board.
    game->myInfo.stage = 3;  // the first run's third stage, tutorial step 2
    game->myInfo.tutorial = 2;
    game->MakeBtnClick();
    // Card 4 is the first of the poison block, 4 to 7.
    EXPECT_EQ(CatOn(0)->id, 4);
    EXPECT_TRUE(game->tutorial.isTutorial);
}

// The second click comes while the step is still running and must add nothing, hence one cat.
// Dropping that cat on slot 15 moves the tutorial on to 1 and ends the step.
TEST_F(SummonTest, TheFirstTutorialSummonHoldsTheButtonBackUntilTheStepEnds) {
    Open(Saved());
    game->myInfo.stage = 1;
    game->myInfo.tutorial = 0;
    game->MakeBtnClick();
    game->MakeBtnClick();
    EXPECT_EQ(game->board.makeCats.size(), 1u);
    EXPECT_TRUE(game->tutorial.isTutorialMake);
    EXPECT_TRUE(game->tutorial.isTutorial);
    // Putting the cat on the first field slot ends the step.
    Wait(0.2);
    DragSlots(0, 15);
    EXPECT_EQ(game->myInfo.tutorial, 1);
    EXPECT_FALSE(game->tutorial.isTutorial);
}

// The first click leaves the button free, the second sets isTutorialMake, and the third is
// refused, so two cats remain.
TEST_F(SummonTest, TheSecondTutorialStepHoldsTheButtonBackAfterTwoSummons) {
    Open(Saved());
    game->myInfo.stage = 2;
    game->myInfo.tutorial = 1;
    game->MakeBtnClick();
    EXPECT_FALSE(game->tutorial.isTutorialMake);
    game->MakeBtnClick();
    EXPECT_TRUE(game->tutorial.isTutorialMake);
    game->MakeBtnClick();
    EXPECT_EQ(game->board.makeCats.size(), 2u);
}

// Grades below the new summon grade of 3 are raised to it, on make and field slots alike: 1 and 2
// become 3, while the 4 stays.
TEST_F(SummonTest, RaisingTheSummonGradeLiftsTheLowerCatsAndThenMergesTheBoard) {
    MyInfo info = Saved();
    Put(info, 0, 0, 1);
    Put(info, 1, 0, 2);
    Put(info, 2, 0, 4);
    Put(info, 15, 4, 2);
    Open(info);
    game->board.autoMerge = true;
    // The new grade has to be in the record before the call, as MakeGradeUp takes its target from
    // there.
    game->myInfo.makeGrade = 3;
    game->MakeGradeUp();
    Wait(0.2);
    // Still swelling at this point: the size has changed, the grade has not been checked yet and
    // follows within the next wait.
    EXPECT_NEAR(CatOn(0)->localScale.x, 1.5f, 1e-4f);
    Wait(0.2);  // the number has swollen: the grade changes
    EXPECT_EQ(CatOn(0)->Grade(), 3);
    EXPECT_EQ(CatOn(1)->Grade(), 3);
    EXPECT_EQ(CatOn(2)->Grade(), 4);
    EXPECT_EQ(CatOn(15)->Grade(), 3);
    EXPECT_EQ(CatOn(1)->damage.ToString(), "45");
    EXPECT_EQ(game->myInfo.slotDatas[15], SlotData(15, 1, 4, 3));
    EXPECT_EQ(ReadSave().slotDatas[0], SlotData(0, 1, 0, 3));
    // Half a second after the call the two grade-3 cats on make slots merge.
    Wait(0.5);
    // The cat from slot 0 goes into the one on slot 1, which ends at grade 4, or higher if the
    // merge chance adds another. The cat on slot 15 is a different card on the field and keeps its
    // grade.
    EXPECT_EQ(CatOn(0), nullptr);
    ASSERT_NE(CatOn(1), nullptr);
    EXPECT_GE(CatOn(1)->Grade(), 4);
    EXPECT_EQ(CatOn(15)->Grade(), 3);
}

// The pool hands the same object out again, so comparing pointers cannot tell the old cat from the
// new one. A delayed step must notice that the cat has left play in between, or it would raise the
// newcomer from 1 to 3.
TEST_F(SummonTest, TheGradeCatchUpLeavesACatThatCameBackAsAnotherAlone) {
    MyInfo info = Saved();
    Put(info, 0, 0, 1);
    Open(info);
    Cat* cat = CatOn(0);
    ASSERT_NE(cat, nullptr);
    game->myInfo.makeGrade = 3;
    game->MakeGradeUp();
    Wait(0.3);  // the cat has swollen and its number is swelling
    // Sold, and summoned again from the pool as a new cat of grade 1.
    game->RemoveSlotData(cat->catSlot);
    game->board.objectPoolManager->Despawn(cat);
    Cat* again = game->AddCat(0);
    ASSERT_EQ(again, cat);
    again->SetGrade(1);
    game->CatSetSlot(again, Slot(0), false);
    // Together with the 0.3 above this makes 0.5, past the 0.4 by which the test before sees the
    // grades changed.
    Wait(0.2);
    EXPECT_EQ(again->Grade(), 1);
    EXPECT_EQ(game->myInfo.slotDatas[0], SlotData(0, 1, 0, 1));
}

// Nine cats fill the nine open slots. Raising the count to 10 opens slot 9 and leaves slot 10
// shut, and SetMakeSlot must also swap the bin for the button, since there is room again.
TEST_F(SummonTest, OneMoreMakeSlotOnAFullBoardGivesTheSummonButtonBack) {
    MyInfo info = Saved();
    for (int slot = 0; slot < 9; ++slot) Put(info, slot, 0, 5);
    Open(info);
    ASSERT_TRUE(game->board.recycle->Shown());
    game->myInfo.makeSlotCnt = 10;  // as the slot card's level-up leaves it
    game->SetMakeSlot();
    EXPECT_TRUE(Slot(9)->IsOpen());
    EXPECT_FALSE(Slot(10)->IsOpen());
    EXPECT_TRUE(game->home.makeBtn->Shown());
    EXPECT_FALSE(game->board.recycle->Shown());
}

}  // namespace
}  // namespace ww

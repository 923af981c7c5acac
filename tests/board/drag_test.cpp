/*
 * Drives the board by touch and checks what a drop does to the cats, the record, the sounds and
 * the summon button. A test fills slots in a saved record, opens the game, then either drags in
 * one go or lifts, moves and releases step by step to look at the state in between. The lifted cat
 * is selectCat1 until the finger goes up, and the place of release decides between merge, swap,
 * move, return and sale. Merges play out over later frames, so their results are read after a
 * wait.
 */
#include <gtest/gtest.h>

#include "board/map.h"
#include "board/support/board_fixture.h"
#include "platform/button.h"
#include "platform/image.h"
#include "ui/mask_panel.h"

namespace ww {
namespace {

using DragTest = BoardTest;

TEST_F(DragTest, PickingUpACatGreysEveryMakeSlotCatThatCannotMergeWithIt) {
    // A partner needs the same card and the same grade. Slot 1 has both, slot 2 differs in grade,
    // and slots 3 and 4 differ in card.
    MyInfo info = Saved();
    Put(info, 0, 0, 2);  // the one picked up: a grade-2 fire cat
    Put(info, 1, 0, 2);
    Put(info, 2, 0, 3);
    Put(info, 3, 1, 2);
    Put(info, 4, 4, 2);
    Put(info, 15, 0, 2);  // on the field: not a partner that greys
    Open(info);
    Lift(0);
    ASSERT_EQ(game->board.selectCat1, CatOn(0));
    const Color grey = game->board.greyColor;
    EXPECT_EQ(CatOn(0)->color, Color::White());
    EXPECT_EQ(CatOn(1)->color, Color::White());
    EXPECT_EQ(CatOn(2)->color, grey);
    EXPECT_EQ(CatOn(3)->color, grey);
    EXPECT_EQ(CatOn(4)->color, grey);
    EXPECT_EQ(CatOn(15)->color, Color::White());
    EXPECT_EQ(CatOn(0)->sortingOrder, Cat::kLiftedOrder);
    // Letting go over its own slot ends the drag, which has to give all five cats their colour
    // back and drop the lifted one to its resting order.
    engine.input.TouchUp(SlotPx(0));
    Frames(1);
    for (int slot : {0, 1, 2, 3, 4}) EXPECT_EQ(CatOn(slot)->color, Color::White()) << slot;
    EXPECT_EQ(CatOn(0)->sortingOrder, Cat::kRestingOrder);
}

// The cat under the finger is the one used up. The cat it lands on keeps its object and its slot
// and gains the grade, so pointers to it stay good while the dragged one leaves play.
TEST_F(DragTest, DroppingOnAnEqualCatMergesThemIntoOneAGradeHigher) {
    MyInfo info = Saved();
    Put(info, 3, 0, 2);
    Put(info, 5, 0, 2);
    Open(info);
    Cat* dragged = CatOn(3);
    Cat* kept = CatOn(5);
    DragSlots(3, 5);
    EXPECT_TRUE(dragged->isUnion && kept->isUnion);
    Wait(0.32);
    EXPECT_EQ(CatOn(3), nullptr);
    EXPECT_EQ(CatOn(5), kept);
    EXPECT_FALSE(dragged->InPlay());
    EXPECT_EQ(kept->Grade(), 3);
    EXPECT_EQ(kept->damage.ToString(), "45");
    EXPECT_FALSE(kept->isUnion);
    // The merge slides the cats along x, so x may end a rounding error off the slot's centre,
    // while y has to match exactly.
    EXPECT_NEAR(kept->WorldPosition().x, Slot(5)->WorldPosition().x, 1e-5f);
    EXPECT_EQ(kept->WorldPosition().y, Slot(5)->WorldPosition().y);
    EXPECT_EQ(game->myInfo.slotDatas[3], SlotData(3, 0, -1, -1));
    EXPECT_EQ(game->myInfo.slotDatas[5], SlotData(5, 1, 0, 3));
    EXPECT_EQ(Sounds(), std::vector<std::string>{"Union"});
    // The effect and the text come from pools and must go back to them: one of each is out just
    // after the merge, none 0.6 s later.
    EXPECT_EQ(engine.pools.InUse("unionEffect"), 1);
    EXPECT_EQ(engine.pools.InUse("UnionText"), 1);
    Wait(0.6);
    EXPECT_EQ(engine.pools.InUse("unionEffect"), 0);
    EXPECT_EQ(engine.pools.InUse("UnionText"), 0);
    EXPECT_EQ(game->board.makeCats, std::vector<Cat*>{kept});
}

// Every band of grades has its own mark behind the cat, with more points the higher the band;
// grade 1 has none. The mark is the cat's child, drawn just under it wherever the cat is.
TEST_F(DragTest, AMergedCatWearsTheMarkOfItsBandOfGrades) {
    const struct {
        int grade;
        const char* mark;  // none for ""
    } cases[] = {{1, ""},
                 {2, "Sprite/grade_band_1"},
                 {3, "Sprite/grade_band_1"},
                 {4, "Sprite/grade_band_2"},
                 {5, "Sprite/grade_band_2"},
                 {6, "Sprite/grade_band_3"},
                 {8, "Sprite/grade_band_3"},
                 {9, "Sprite/grade_band_4"},
                 {40, "Sprite/grade_band_4"}};
    MyInfo info = Saved();
    // The index of a case is also its slot, so the nine cases fill slots 0 to 8. The merge below
    // counts on slot 2 holding grade 3; reordering the cases would break it.
    for (size_t i = 0; i < std::size(cases); ++i) Put(info, static_cast<int>(i), 0, cases[i].grade);
    Put(info, 15, 0, 3);  // the grade-3 cat of slot 2's twin
    Open(info);
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].grade);
        const Cat& cat = *CatOn(static_cast<int>(i));
        ASSERT_EQ(cat.gradeMark->Parent(), &cat);
        EXPECT_EQ(cat.gradeMark->Shown(), cases[i].mark[0] != 0);
        if (cases[i].mark[0]) {
            EXPECT_EQ(cat.gradeMark->picture, cases[i].mark);
        }
    }
    // A merge moves the cat up a band; lifted, its mark rides along under it.
    Cat* kept = CatOn(2);
    // Grade 3 on grade 3 gives 4, the first grade of the second band, so the picture has to change
    // with the merge.
    DragSlots(15, 2);
    Wait(0.4);
    ASSERT_EQ(kept->Grade(), 4);
    EXPECT_EQ(kept->gradeMark->picture, "Sprite/grade_band_2");
    Lift(2);
    Frames(1);
    EXPECT_EQ(kept->gradeMark->sortingOrder, kept->sortingOrder - 2);
    EXPECT_EQ(kept->gradeMark->WorldPosition().XY(), kept->WorldPosition().XY());
}

TEST_F(DragTest, TheTwoCatsSlideTogetherFromEitherSideOfTheSlot) {
    MyInfo info = Saved();
    Put(info, 0, 7, 1);
    Put(info, 1, 7, 1);
    Open(info);
    Cat* dragged = CatOn(0);
    Cat* kept = CatOn(1);
    DragSlots(0, 1);
    Frames(1);  // the sequence's first short wait
    const Vec3 at = Slot(1)->WorldPosition();
    // The dragged cat starts 1.8 units left of the slot and the kept one 1.8 right, whichever side
    // the finger came from. The tolerance of 0.05 leaves room for the slide having begun.
    EXPECT_NEAR(dragged->WorldPosition().x, at.x - 1.8f, 0.05f);
    EXPECT_NEAR(kept->WorldPosition().x, at.x + 1.8f, 0.05f);
    EXPECT_EQ(kept->localScale, (Vec2{0.8f, 0.8f}));
    EXPECT_EQ(kept->sortingOrder, Cat::kLiftedOrder);
}

TEST_F(DragTest, DroppingOnADifferentCatSwapsTheirSlots) {
    MyInfo info = Saved();
    Put(info, 0, 0, 1);
    Put(info, 15, 8, 3);
    Open(info);
    Cat* moved = CatOn(0);
    Cat* other = CatOn(15);
    DragSlots(0, 15);
    EXPECT_EQ(CatOn(15), moved);
    EXPECT_EQ(CatOn(0), other);
    EXPECT_EQ(game->myInfo.slotDatas[0], SlotData(0, 1, 8, 3));
    EXPECT_EQ(game->myInfo.slotDatas[15], SlotData(15, 1, 0, 1));
    // Animation follows the kind of slot: the cat now on field slot 15 fights, the one sent to
    // make slot 0 rests.
    EXPECT_TRUE(moved->AnimationOn());
    EXPECT_FALSE(other->AnimationOn());
    EXPECT_EQ(Sounds(), std::vector<std::string>{"CatReturn"});  // the second placing only
}

TEST_F(DragTest, DroppingOnAnEmptySlotMovesTheCatAndAnywhereElseSendsItBack) {
    MyInfo info = Saved();
    Put(info, 0, 0, 1);
    Open(info);
    Cat* cat = CatOn(0);
    DragSlots(0, 4);
    EXPECT_EQ(CatOn(4), cat);
    EXPECT_EQ(CatOn(0), nullptr);
    EXPECT_EQ(Sounds(), std::vector<std::string>{"CatReturn"});
    // A closed slot, the gap between slots and the path are nowhere to stand.
    for (const Vec2 nowhere : {SlotPx(20), (SlotPx(4) + SlotPx(5)) * 0.5f,
                               PixelOf(game->board.map->endPos->WorldPosition())}) {
        Drag(SlotPx(4), nowhere);
        // The cat stays on slot 4 through all the passes, so each drag can start there again.
        // Reading Sounds() also empties it, which is why a single CatReturn is expected every
        // time.
        EXPECT_EQ(CatOn(4), cat);
        EXPECT_EQ(cat->WorldPosition(), Slot(4)->WorldPosition());
        EXPECT_EQ(Sounds(), std::vector<std::string>{"CatReturn"});
    }
}

TEST_F(DragTest, DroppingACatOnItselfPlacesItAgainAndSaves) {
    MyInfo info = Saved();
    Put(info, 15, 2, 4);
    Open(info);
    // With the file gone, the ReadSave() below can find a record only if the drop itself wrote
    // one.
    std::filesystem::remove(data.Path() / kSaveFileName);
    // Ten pixels off the centre still lands on the cat, so this counts as a drop on itself and
    // plays SetSlot, not the CatReturn of a cat sent back.
    Drag(SlotPx(15), SlotPx(15) + Vec2{10, 10});
    EXPECT_EQ(CatOn(15)->Grade(), 4);
    EXPECT_EQ(ReadSave().slotDatas[15], SlotData(15, 1, 2, 4));
    EXPECT_EQ(Sounds(), std::vector<std::string>{"SetSlot"});
}

TEST_F(DragTest, DroppingBesideTheCatOfAnOccupiedSlotSendsTheDraggedCatBack) {
    MyInfo info = Saved();
    Put(info, 0, 0, 1);
    Put(info, 1, 4, 1);
    Open(info);
    // The slot's corner: inside the slot, outside its cat.
    const Vec2 corner = PixelOf(Slot(1)->WorldPosition() + Vec3{0.7f, 0.7f, 0});
    Drag(SlotPx(0), corner);
    // The cats differ, so a drop on the cat itself would have swapped them; unchanged ids show
    // that the slot around it does not count.
    EXPECT_EQ(CatOn(0)->id, 0);
    EXPECT_EQ(CatOn(1)->id, 4);
}

TEST_F(DragTest, AnEqualCatStillMergingIsNoPartner) {
    MyInfo info = Saved();
    Put(info, 0, 0, 1);
    Open(info);
    game->MakeBtnClick();  // card 0, grade 1 on slot 1, appearing for 0.2 s
    ASSERT_TRUE(CatOn(1)->isUnion);
    Cat* dragged = CatOn(0);
    // The drag has to finish within the 0.2 s, 12 frames, for which the new cat is still
    // appearing. Later the two would be an ordinary pair and merge into grade 2.
    Drag(SlotPx(0), SlotPx(1));
    Frames(1);
    EXPECT_EQ(CatOn(0), dragged);
    EXPECT_EQ(dragged->WorldPosition(), Slot(0)->WorldPosition());
    EXPECT_EQ(dragged->Grade(), 1);
    EXPECT_EQ(CatOn(1)->Grade(), 1);
}

TEST_F(DragTest, ACatIsPickedUpOnlyFromTheBoardWhenNothingHoldsTheGame) {
    MyInfo info = Saved();
    Put(info, 0, 0, 1);
    Open(info);
    CatOn(0)->isLock = true;
    Lift(0);
    EXPECT_EQ(game->board.selectCat1, nullptr);
    engine.input.TouchUp(SlotPx(0));
    Frames(1);
    // The lock is lifted before the next case, so that the pause alone can explain the refusal
    // there.
    CatOn(0)->isLock = false;
    // A panel open, its mask put away: only the pause stands between the finger and the cat.
    Hold().maskPanel->SetShown(false);
    Lift(0);
    EXPECT_EQ(game->board.selectCat1, nullptr);
    engine.input.TouchUp(SlotPx(0));
    Frames(1);
    Release();
    // A touch that starts on the summon button belongs to the button.
    engine.input.TouchDown(engine.scene.CentreOf(*game->home.makeBtn));
    Frames(1);
    EXPECT_EQ(game->board.selectCat1, nullptr);
}

TEST_F(DragTest, ACarriedCatFightsOverTheFieldAndRestsOverTheSummoningBoard) {
    MyInfo info = Saved();
    Put(info, 4, 0, 1);
    Open(info);
    Cat* cat = CatOn(4);
    Lift(4);
    // 120 pixels at 80 to the unit put the finger 1.5 units above slot 15. The cat is over the
    // field without being on a slot, and still follows the finger and fights.
    engine.input.TouchMove(SlotPx(15) + Vec2{0, 120});
    Frames(1);
    EXPECT_TRUE(cat->AnimationOn());
    EXPECT_EQ(cat->localScale, (Vec2{1.5f, 1.5f}));
    EXPECT_NEAR(cat->WorldPosition().y, Slot(15)->WorldPosition().y + 120.0f / 80, 1e-3f);
    engine.input.TouchMove(SlotPx(7));
    Frames(1);
    EXPECT_FALSE(cat->AnimationOn());
    engine.input.TouchUp(SlotPx(7));
    Frames(1);
    EXPECT_EQ(CatOn(7), cat);
    EXPECT_EQ(cat->localScale, (Vec2{1, 1}));
}

TEST_F(DragTest, TheBinAppearsWhileDraggingOnlyPastTheFirstThreeStages) {
    const struct {
        int stage, rebirthCnt;
        bool bin;
    } cases[] = {{3, 0, false}, {4, 0, true}, {2, 1, true}};
    // The bin shows when the stage is above 3 or there has been a rebirth: stage 3 fails, 4
    // passes, and stage 2 passes with one rebirth. The values go into the running game's record,
    // where the lift reads them.
    for (const auto& c : cases) {
        MyInfo info = Saved();
        Put(info, 0, 0, 1);
        Open(info);
        game->myInfo.stage = c.stage;
        game->myInfo.rebirthCnt = c.rebirthCnt;
        game->myInfo.tutorial = 3;
        Lift(0);
        // The summon button goes away for the length of any drag, even when no bin is shown, and
        // returns on release.
        EXPECT_FALSE(game->home.makeBtn->Shown());
        EXPECT_EQ(game->board.recycle->Shown(), c.bin) << c.stage;
        engine.input.TouchUp(SlotPx(0));
        Frames(1);
        EXPECT_TRUE(game->home.makeBtn->Shown());
        EXPECT_FALSE(game->board.recycle->Shown());
        scene.Close();
    }
}

TEST_F(DragTest, TheBinSwellsUnderACatItWouldTake) {
    MyInfo info = Saved();
    Put(info, 0, 0, 1);
    Open(info);
    Lift(0);
    // A point 150 pixels right of the bin's centre still counts as over it. Moving on to slot 4
    // has to restore the size, and the release there places the cat instead of selling it.
    engine.input.TouchMove(engine.scene.CentreOf(*game->board.recycle) + Vec2{150, 0});
    Frames(1);
    EXPECT_GT(game->board.recycle->localScale.x, 1);
    engine.input.TouchMove(SlotPx(4));
    Frames(1);
    EXPECT_EQ(game->board.recycle->localScale, (Vec2{1, 1}));
    engine.input.TouchUp(SlotPx(4));
    Frames(1);
    EXPECT_NE(CatOn(4), nullptr);
}

TEST_F(DragTest, SellingPaysEightTenthsOfTheSummonsAGradeIsWorthAndNeverTakesCash) {
    const struct {
        int grade, makeCash, makeGrade, refund;
    } cases[] = {
        {5, 12, 1, 48},   // trunc(12 × 5 × 0.8)
        {1, 4, 1, 3},     // 3.2
        {3, 10, 3, 8},
        {2, 10, 3, 0},    // one below the summon grade
        {1, 10, 3, 0},    // two below: nothing, not a loss
        {1, 50, 9, 0},
    };
    // The summons counted are grade - makeGrade + 1, and the refund is their cost × 0.8, cut to a
    // whole number. Grade 3 at summon grade 3 counts one: 10 × 1 × 0.8 = 8. Grade 1 at summon
    // grade 3 counts -1, which would come to -8, so the refund stops at zero.
    for (const auto& c : cases) {
        MyInfo info = Saved();
        info.cash = 100;
        info.makeCash = c.makeCash;
        info.makeGrade = c.makeGrade;
        Put(info, 2, 6, c.grade);
        Open(info);
        Cat* cat = CatOn(2);
        Drag(SlotPx(2), engine.scene.CentreOf(*game->board.recycle));
        EXPECT_FALSE(cat->InPlay());
        EXPECT_EQ(game->myInfo.slotDatas[2], SlotData(2, 0, -1, -1));
        EXPECT_EQ(Sounds(), std::vector<std::string>{"ReCycle"});
        // The slot is emptied at the drop but the cash comes later, so a check without this wait
        // would still find 100.
        Wait(0.5);  // cash arrives with its floating text
        EXPECT_EQ(game->myInfo.cash, 100 + c.refund) << "grade " << c.grade;
        EXPECT_TRUE(game->home.makeBtn->Shown());
        EXPECT_FALSE(game->board.recycle->Shown());
        EXPECT_EQ(game->board.selectCat1, nullptr);
        scene.Close();
    }
}

}  // namespace
}  // namespace ww

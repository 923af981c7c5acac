/*
 * Checks that the slots on the board, the cats standing on them and the records in
 * myInfo.slotDatas agree. A test edits a MyInfo, Open builds the board from it, and then drags or
 * grade changes are followed through the slot, the record and in places the save file. Make slots
 * have ids 0 to 14 and field slots 15 to 26, so a full record holds 27 entries, indexed by slot
 * id. Edits to the local info after Open do not reach the running game; those tests write to
 * game->myInfo instead.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "battle/cat_damage.h"
#include "board/support/board_fixture.h"
#include "platform/button.h"
#include "platform/image.h"
#include "platform/label.h"

namespace ww {
namespace {

using SlotsTest = BoardTest;

// Keeps the order of the list it is given, so a comparison checks the order of the slots as well
// as which are open.
std::vector<int> OpenIds(const std::vector<CatSlot*>& slots) {
    std::vector<int> ids;
    for (const CatSlot* slot : slots)
        if (slot->IsOpen()) ids.push_back(slot->id);
    return ids;
}

// Make slots are held between 9 and 15 and field slots between 1 and 12: a record of 40 and 99
// opens 15 and 12, one of -2 and 0 opens 9 and 1.
TEST_F(SlotsTest, TheRecordsCountsOpenTheFirstSlotsOfEachListAndNoMore) {
    const struct {
        int makeSlotCnt, fieldSlotCnt;
        std::vector<int> make, field;
    } cases[] = {
        {9, 1, {0, 1, 2, 3, 4, 5, 6, 7, 8}, {15}},
        {11, 3, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {15, 16, 17}},
        {40, 99, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14},
         {15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26}},
        // Counts the game cannot reach are held at the nearest it can.
        {-2, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8}, {15}},
    };
    for (const auto& c : cases) {
        MyInfo info = Saved();
        info.makeSlotCnt = c.makeSlotCnt;
        info.fieldSlotCnt = c.fieldSlotCnt;
        Open(info);
        EXPECT_EQ(OpenIds(game->board.makeSlots), c.make) << c.makeSlotCnt;
        EXPECT_EQ(OpenIds(game->board.fieldSlots), c.field) << c.fieldSlotCnt;
        // A closed slot shows its lock; an open one does not.
        for (const CatSlot* slot : game->board.allSlots)
            EXPECT_NE(slot->lockObj->Shown(), slot->IsOpen());
        // The next case opens a new board on the same fixture, so this one has to be closed first.
        scene.Close();
    }
}

TEST_F(SlotsTest, OpeningAFieldSlotTakesTheNextOneInListOrderAndStopsCountingAtTheLast) {
    MyInfo info = Saved();
    // One short of the twelve field slots, so the first call opens the last slot and the second
    // finds none left. The count must then stay at 12, or the record would claim a slot that does
    // not exist.
    info.fieldSlotCnt = 11;
    Open(info);
    game->FieldSlotOpen();
    EXPECT_EQ(game->myInfo.fieldSlotCnt, 12);
    EXPECT_EQ(OpenIds(game->board.fieldSlots).size(), 12u);
    game->FieldSlotOpen();
    EXPECT_EQ(game->myInfo.fieldSlotCnt, 12);
    EXPECT_EQ(OpenIds(game->board.fieldSlots).size(), 12u);
}

TEST_F(SlotsTest, MovingACatToTheFieldRewritesBothSlotRecordsSavesAndSounds) {
    MyInfo info = Saved();
    Put(info, 3, 5, 2);
    Open(info);
    DragSlots(3, 15);
    // SlotData holds the slot id, whether a cat is there, its card and its grade. An emptied slot
    // keeps its id and has -1 for card and grade.
    EXPECT_EQ(game->myInfo.slotDatas[3], SlotData(3, 0, -1, -1));
    EXPECT_EQ(game->myInfo.slotDatas[15], SlotData(15, 1, 5, 2));
    // Read back from disk: the drop itself writes the save, with no further call from the test.
    EXPECT_EQ(ReadSave().slotDatas[15], SlotData(15, 1, 5, 2));
    EXPECT_EQ(Sounds(), std::vector<std::string>{"SetSlot"});
    Cat* cat = CatOn(15);
    ASSERT_NE(cat, nullptr);
    EXPECT_EQ(cat->slotID, 15);
    EXPECT_EQ(cat->WorldPosition(), Slot(15)->WorldPosition());
    EXPECT_TRUE(cat->AnimationOn());  // it fights from the field
    EXPECT_EQ(CatOn(3), nullptr);
}

TEST_F(SlotsTest, StartUpBringsTheSavedBoardBackSilentlyWithDamageByGrade) {
    MyInfo info = Saved();
    Put(info, 0, 0, 3);
    Put(info, 8, 13, 1);
    Put(info, 16, 22, 7);
    info.fieldSlotCnt = 2;
    Open(info);
    // Indexed by slot id, each pair being card and grade; -1, -1 stands for an empty slot.
    std::vector<std::pair<int, int>> expected(27, {-1, -1});
    expected[0] = {0, 3};
    expected[8] = {13, 1};
    expected[16] = {22, 7};
    EXPECT_EQ(BoardCats(), expected);
    EXPECT_EQ(CatOn(0)->damage.ToString(), "45");  // 1.5² × 20
    EXPECT_EQ(CatOn(16)->damage, GradeDamage(35, 7));
    EXPECT_FALSE(CatOn(0)->AnimationOn());
    EXPECT_TRUE(CatOn(16)->AnimationOn());
    // Slot 16 is a field slot, yet its cat counts here too: makeCats lists the cats in play on
    // both kinds of slot.
    EXPECT_EQ(game->board.makeCats.size(), 3u);
    EXPECT_EQ(game->myInfo.slotDatas, info.slotDatas);
    EXPECT_EQ(Sounds(), std::vector<std::string>{});
    // The grade label over each cat shows its grade.
    auto* label = dynamic_cast<Label*>(CatOn(16)->gradeText->Find("text"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text, "7");
}

// A chapter whose layout has fewer slots than the record knows of.
TEST(SlotsOfASmallLayout, ACatSavedOnASlotTheLayoutLacksIsNotBroughtBack) {
    // Built by hand instead of through the fixture, because it needs its own map file with just
    // slots 3 and 15. The record has cats on 3 and 12, and slot 12 is missing from that layout.
    TempFolder data, assets;
    std::filesystem::create_directories(assets.Path() / "Map");
    std::ofstream(assets.Path() / "Map" / "0.json") << R"({"ground": "Sprite/ground_snow",
        "moveList": [[-2, 2], [2, 2]], "endPos": {"x": 2, "y": 2, "width": 0.6, "height": 0.6},
        "makeSlots": [{"id": 3, "x": 0, "y": -1}], "fieldSlots": [{"id": 15, "x": 0, "y": 1}]})";
    HeadlessDevice device{data.Path()};
    RecordingAudio audio;
    Engine engine{device, audio, assets.Path()};
    MyInfo info = StartingRecord();
    info.Version = device.Version();
    info.stage = 10;
    info.slotDatas[3] = SlotData(3, 1, 2, 2);
    info.slotDatas[12] = SlotData(12, 1, 2, 2);
    ASSERT_TRUE(WriteSaveFile(data.Path() / kSaveFileName, info));
    GameScene scene{engine};
    scene.Open();
    const GameManager& game = *scene.Manager();
    ASSERT_EQ(game.board.makeCats.size(), 1u);
    // Slot 3 is the first and sole entry of makeSlots here, so the cat has to be matched by slot
    // id; using the id as an index would run past the list.
    EXPECT_EQ(game.board.makeCats.front()->catSlot, game.board.makeSlots.front());
    EXPECT_EQ(game.myInfo.slotDatas[12], SlotData(12, 1, 2, 2));  // kept for another layout
}

TEST_F(SlotsTest, AFullBoardAtStartUpOffersTheRecycleBinInsteadOfTheSummonButton) {
    MyInfo info = Saved();
    for (int slot = 0; slot < 9; ++slot) Put(info, slot, 0, 1);
    Open(info);
    EXPECT_TRUE(game->board.recycle->Shown());
    EXPECT_FALSE(game->home.makeBtn->Shown());
    scene.Close();
    // With one of the nine open make slots empty again, the same record must bring the summon
    // button back.
    info.slotDatas[8] = SlotData(8, 0, -1, -1);
    Open(info);
    EXPECT_FALSE(game->board.recycle->Shown());
    EXPECT_TRUE(game->home.makeBtn->Shown());
}

TEST_F(SlotsTest, MergingAddsOneGradeBeforeStageSixWhateverTheMergeChance) {
    MyInfo info = Saved(5);
    Put(info, 0, 0, 2);
    Open(info);
    // A chance that would give two grades each time from stage six on; at stage 5 it must have no
    // effect.
    game->myInfo.unionPercent = 100;
    Cat* cat = CatOn(0);
    for (int i = 0; i < 50; ++i) {
        const int before = cat->Grade();
        cat->UpGrade();
        ASSERT_EQ(cat->Grade(), before + 1);
    }
    // UpGrade writes the slot's record as well: 2 plus 50 merges is 52.
    EXPECT_EQ(game->myInfo.slotDatas[0].catGrade, 52);
}

TEST_F(SlotsTest, FromStageSixTheMergeChanceGivesTwoGradesAndTheDamageTwoSteps) {
    MyInfo info = Saved(6);
    Put(info, 0, 0, 3);
    Open(info);
    game->myInfo.unionPercent = 100;  // every draw of 0-99 is at most 100
    Cat* cat = CatOn(0);
    cat->UpGrade();
    EXPECT_EQ(cat->Grade(), 5);
    EXPECT_EQ(cat->damage.ToString(), "100");  // 45 → 67 → 100, each step truncated
    game->myInfo.unionPercent = -1;  // no draw is at most -1
    cat->UpGrade();
    EXPECT_EQ(cat->Grade(), 6);
    // Each step starts from the truncated damage before it, so 100 becomes 150. Working out grade
    // 6 in one go, 20 × 1.5⁵, would give 151.
    EXPECT_EQ(cat->damage.ToString(), "150");
    EXPECT_EQ(game->myInfo.slotDatas[0].catGrade, 6);
}

TEST_F(SlotsTest, TheMergeChanceGivesTheExtraGradeWithChanceOneMoreInAHundred) {
    MyInfo info = Saved(20);
    Put(info, 0, 0, 1);
    Open(info);
    game->myInfo.unionPercent = 24;  // draws 0-24: 25 in 100
    engine.random.Seed(7);
    int doubles = 0;
    Cat* cat = CatOn(0);
    for (int i = 0; i < 2000; ++i) {
        // Back to grade 1 each round, so a double ends at 3 and a plain merge at 2.
        cat->SetGrade(1);
        cat->UpGrade();
        doubles += cat->Grade() == 3;
    }
    // A quarter of 2000 is 500, and the standard deviation is about 19, so 80 leaves a margin of
    // about four deviations.
    EXPECT_NEAR(doubles, 500, 80);
}

// One lost grade divides the damage twice by 1.5: 45 becomes 30 in the call itself, then 20 once
// the number shown over the cat has grown. Code that reads the damage in between sees 30.
TEST_F(SlotsTest, LosingAGradeDividesTheDamageAtOnceAndOnceMoreWhenTheNumberHasGrown) {
    MyInfo info = Saved();
    Put(info, 15, 0, 3);
    Open(info);
    Cat* cat = CatOn(15);
    cat->DownGrade();
    EXPECT_EQ(cat->Grade(), 2);
    EXPECT_EQ(cat->damage.ToString(), "30");
    EXPECT_EQ(game->myInfo.slotDatas[15].catGrade, 2);
    Wait(0.2);
    EXPECT_EQ(cat->damage.ToString(), "20");
    Wait(0.4);  // the number has faded and is back in its pool
    EXPECT_EQ(engine.pools.InUse("UnionText"), 0);
    // Down to grade 1 the damage is the card's own.
    cat->DownGrade();
    // Dividing the 20 once more would give 13; at grade 1 the card's own damage is used instead.
    EXPECT_EQ(cat->damage.ToString(), "20");
}

// Grade 1 is the lowest, so DownGrade takes the cat off altogether: its slot, its record and its
// entry in makeCats are cleared within the call. A caller must not count on the cat being in play
// afterwards.
TEST_F(SlotsTest, AGradeOneCatThatLosesAGradeLeavesTheBoardAndItsRecord) {
    MyInfo info = Saved();
    Put(info, 16, 4, 1);
    info.fieldSlotCnt = 2;
    Open(info);
    Cat* cat = CatOn(16);
    cat->DownGrade();
    EXPECT_EQ(CatOn(16), nullptr);
    EXPECT_FALSE(cat->InPlay());
    EXPECT_TRUE(game->board.makeCats.empty());
    EXPECT_EQ(game->myInfo.slotDatas[16], SlotData(16, 0, -1, -1));
}

TEST_F(SlotsTest, TheCatInTheFingerKeepsItsGrade) {
    MyInfo info = Saved();
    Put(info, 15, 0, 4);
    Open(info);
    Lift(15);
    // Makes sure the lift took hold; otherwise the cat would lose its grade like one at rest.
    ASSERT_EQ(game->board.selectCat1, CatOn(15));
    CatOn(15)->DownGrade();
    EXPECT_EQ(CatOn(15)->Grade(), 4);
}

TEST_F(SlotsTest, TheRestoredBoardKeepsOneRecordPerSlotInListOrder) {
    MyInfo info = Saved();
    Put(info, 2, 6, 3);
    Put(info, 15, 9, 1);
    Open(info);
    ASSERT_EQ(game->myInfo.slotDatas.size(), 27u);
    // Other code reaches a record through slotDatas[id], which works only while index and slot id
    // are the same.
    for (int id = 0; id < 27; ++id) EXPECT_EQ(game->myInfo.slotDatas[id].slotID, id);
    EXPECT_EQ(game->myInfo.slotDatas[2], SlotData(2, 1, 6, 3));
    EXPECT_EQ(game->myInfo.slotDatas[15], SlotData(15, 1, 9, 1));
    EXPECT_EQ(game->myInfo.slotDatas[3].isCat, 0);
    // GetCats follows the slots, so the make slot's cat comes before the field slot's.
    EXPECT_EQ(game->GetCats(), (std::vector<Cat*>{CatOn(2), CatOn(15)}));
}

// The outline follows the cat: it goes out on the slot moved to and comes back on the slot left
// behind. Slot 16 is the control, being open and empty until the second drag.
TEST_F(SlotsTest, AnEmptyOpenFieldSlotShowsItsOutlineUntilACatStandsOnIt) {
    MyInfo info = Saved();
    Put(info, 0, 0, 1);
    info.fieldSlotCnt = 2;
    Open(info);
    EXPECT_TRUE(Slot(15)->outlineObj->Shown());
    DragSlots(0, 15);
    Wait(0.2);
    EXPECT_FALSE(Slot(15)->outlineObj->Shown());
    EXPECT_TRUE(Slot(16)->outlineObj->Shown());
    DragSlots(15, 16);
    Wait(0.2);
    EXPECT_TRUE(Slot(15)->outlineObj->Shown());
    EXPECT_FALSE(Slot(16)->outlineObj->Shown());
}

}  // namespace
}  // namespace ww

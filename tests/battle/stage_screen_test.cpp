// The stage flow's screen at start-up (boxes, gauge, boss-fail look), the background behind
// the board, and the debug controls.
#include "battle/stage_debug.h"
#include "battle/support/stage_fixture.h"
#include "board/cat_slot.h"
#include "board/map.h"
#include "platform/button.h"
#include "platform/image.h"
#include "platform/input_field.h"
#include "platform/label.h"
#include "platform/sprite.h"
#include "shop/backgrounds.h"

namespace ww {
namespace {

using StageScreenTest = StageTest;

TEST_F(StageScreenTest, GaugeAtStartUpShowsThePlaceInTheGroup) {
    struct Case {
        int stage;
        float fill;
        int look;
        const char* rewardText;
    };
    // Stages 6 to 8 fill the star leg in thirds and 9 to 10 the boss leg in halves, counting the
    // stages cleared before the current one. Look 0 is for the stars, 1 for an ordinary boss and 2
    // for the boss that ends a chapter, as at 50 but not at 55.
    const Case cases[] = {{6, 0, 0, "8"},     {7, 0.33f, 0, "8"},  {8, 0.66f, 0, "8"},
                          {9, 0, 1, "10"},    {10, 0.5f, 1, "10"}, {49, 0, 2, "50"},
                          {50, 0.5f, 2, "50"}, {54, 0, 1, "55"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        // The game is opened again for every case, because the check is of the first drawing from
        // the saved stage; no clear moves the gauge and no time passes.
        Open(Saved(c.stage));
        EXPECT_FLOAT_EQ(game->stageFlow.chapterRewardImage->FillAmount(), c.fill);
        EXPECT_EQ(game->stageFlow.chapterRewardImage->picture,
                  game->stageFlow.rewardFillSprites[c.look]);
        EXPECT_EQ(game->stageFlow.rewardBackImage->picture, game->stageFlow.rewardSprites[c.look]);
        EXPECT_EQ(game->stageFlow.rewardIconImage->picture,
                  game->stageFlow.rewardIconSprites[c.look]);
        EXPECT_EQ(game->stageFlow.rewardText->text, c.rewardText);
        scene.Close();
    }
}

TEST_F(StageScreenTest, BoxesShowTheGroupWithItsElements) {
    MyInfo info = Saved(23);
    // Elements 6 and 5 are told apart from the plain boxes, and the boss's 5 has to come from the
    // boss pictures, which are a separate list.
    info.stageDescs = {1, 0, 6, 0, 5};
    Open(info);
    for (size_t i = 0; i < 5; ++i) {
        const StageDesc& desc = game->stageFlow.stageDescs[i];
        EXPECT_EQ(desc.stage, 21 + static_cast<int>(i));
        EXPECT_EQ(desc.text->text, std::to_string(21 + i));
        EXPECT_EQ(desc.id, info.stageDescs[i]);
        const auto& pictures =
            i == 4 ? game->stageFlow.bossStageDescSprites : game->stageFlow.stageDescSprites;
        EXPECT_EQ(desc.image->picture, pictures[static_cast<size_t>(info.stageDescs[i])]);
        // Only the current stage has a white number: 23 is the third of 21 to 25, so index 2.
        EXPECT_TRUE((desc.text->color == Color::White()) == (i == 2));
    }
    // The enemies take the element of the current box, which is the 6 at index 2.
    EXPECT_EQ(game->battle.enemyType, 6);
    EXPECT_TRUE(game->stageFlow.bossFightBtn->Shown() == false);
    // A tampered element number still draws a box.
    game->myInfo.stageDescs = {99, -4, 0, 0, 7};
    game->SetStageDesc();
    // Numbers outside the list are brought to its nearest end, 99 to 6 and -4 to 0, so a damaged
    // record cannot index past the pictures.
    EXPECT_EQ(game->stageFlow.stageDescs[0].image->picture, game->stageFlow.stageDescSprites[6]);
    EXPECT_EQ(game->stageFlow.stageDescs[1].image->picture, game->stageFlow.stageDescSprites[0]);
}

TEST_F(StageScreenTest, BackgroundZeroIsTheChaptersGround) {
    MyInfo info = Saved(60);
    info.chapter = 1;
    Open(info);
    // Looks the sprite up at each call instead of keeping a pointer, since ChangeMap further down
    // puts in a new map.
    const auto ground = [this] {
        return dynamic_cast<Sprite*>(game->board.map->Find("ground"))->picture;
    };
    std::string problem;
    const std::string chapterGround = LoadMapLayout(engine.resources, 1, problem).ground;
    EXPECT_EQ(ground(), chapterGround);
    // The setting alone changes nothing on screen; SetBG reads it and swaps the picture.
    engine.settings.SetInt(kBackgroundSetting, 3);
    game->SetBG();
    EXPECT_EQ(ground(), BackgroundSprite(3));
    game->ChangeMap();
    EXPECT_EQ(ground(), BackgroundSprite(3)) << "a new map keeps the chosen background";
    // Going back to 0 must restore the ground named in the chapter's layout, and not leave the
    // last chosen picture.
    engine.settings.SetInt(kBackgroundSetting, 0);
    game->SetBG();
    EXPECT_EQ(ground(), chapterGround);
}

TEST_F(StageScreenTest, DebugJumpSetsTheChapterByTheStage) {
    engine.debugControls = true;  // as a release build started with --debug
    Open(Saved(10));
    auto* input = dynamic_cast<InputField*>(game->stageFlow.stageDebug->Find("stageInput"));
    ASSERT_NE(input, nullptr);
    struct Case {
        const char* typed;
        int stage;
        int chapter;
    };
    // Chapter 1 runs from 50 to 99; from 100 on the table fits 1 + stage / 100, so 1234 gives 13
    // and 1999 gives 20, which is also the limit for 2500. Text that is no number, and 0, leave
    // the stage and chapter of the case before, so the order of the cases matters.
    const Case cases[] = {{"49", 49, 0},     {"50", 50, 1},     {"99", 99, 1},
                          {"100", 100, 2},   {"1234", 1234, 13}, {"1999", 1999, 20},
                          {"2500", 2500, 20}, {"abc", 2500, 20}, {"0", 2500, 20},
                          {"7", 7, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        input->SetText(c.typed);
        stageMove(*game);
        EXPECT_EQ(game->myInfo.stage, c.stage);
        EXPECT_EQ(game->myInfo.chapter, c.chapter);
        // The field is emptied after refused input too, not only after a jump.
        EXPECT_EQ(input->Text(), "");
        // Whole-number division finds the first stage of the group: for 1234, 1233 / 5 is 246,
        // times 5 is 1230, plus 1 is 1231.
        EXPECT_EQ(game->stageFlow.stageDescs[0].stage, (c.stage - 1) / 5 * 5 + 1);
    }
    // The running stage is not restarted by a jump.
    EXPECT_TRUE(engine.sequences.IsRunning(game->stageFlow.stageRoutine));
}

TEST_F(StageScreenTest, DebugButtonsClearFailAndSpeedUp) {
    engine.debugControls = true;
    Open(Saved(7));
    StageClearBtnClick(*game);
    EXPECT_EQ(game->myInfo.stage, 8);
    X3BtnClick(*game);
    EXPECT_FLOAT_EQ(engine.clock.TimeScale(), 3);
    // The same button switches back, and the waits below run at normal speed again.
    X3BtnClick(*game);
    EXPECT_FLOAT_EQ(engine.clock.TimeScale(), 1);
    const int cash = game->myInfo.cash;
    EnergyBtnClick(*game);
    // The 1000 is not in the record at once; it needs a moment to arrive, as the boss's payment
    // does.
    Wait(1);
    EXPECT_EQ(game->myInfo.cash, cash + 1000);
    const int opened = game->myInfo.fieldSlotCnt;
    int shownBefore = 0;
    for (const CatSlot* slot : game->board.fieldSlots) shownBefore += slot->IsOpen();
    fieldBtnClick(*game);
    int shownAfter = 0;
    for (const CatSlot* slot : game->board.fieldSlots) shownAfter += slot->IsOpen();
    EXPECT_EQ(shownAfter, shownBefore + 1);
    // The button opens a slot on the board only. The record's count stays as it was, so the board
    // and the record differ by one from here on.
    EXPECT_EQ(game->myInfo.fieldSlotCnt, opened);
    StageFailBtnClick(*game);
    EXPECT_TRUE(game->stageFlow.isFail);
}

}  // namespace
}  // namespace ww

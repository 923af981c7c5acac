// A cleared stage: the reward gauge and what it pays, the boss's payment and boxes, the
// growth of hit points, the next group's elements, the chapter change and the last stage.
#include <climits>

#include "battle/chapter_panel.h"
#include "battle/support/stage_fixture.h"
#include "board/cat_slot.h"
#include "bonus/rebirth_panel.h"
#include "platform/image.h"
#include "platform/label.h"
#include "shop/box_open_panel.h"
#include "ui/review_panel.h"

namespace ww {
namespace {

using StageClearTest = StageTest;

// Each case stands on the third stage of its group of five, since that is the one whose clear
// fills the star gauge. The sum follows the stage reached: 8 leads to 9, 9 / 5 is 1, so 100 + 20 =
// 120 stars; 173 leads to 174, 174 / 5 is 34, so 780; 178 reaches 800, and 1998 stays there.
TEST_F(StageClearTest, ThirdStageOfAGroupPaysStars) {
    struct Case {
        int stage;
        int stars;
    };
    // 100 + 20 per group of the stage reached, at most 800.
    const Case cases[] = {{3, 100}, {8, 120}, {173, 800 - 20}, {178, 800}, {1998, 800}};
    Open(Saved(8));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        game->myInfo.stage = c.stage;
        game->SetStageDesc();
        StartStage();
        // Read afresh for each case, because the stars of the earlier cases stay in the record.
        const int stars = game->myInfo.star;
        KillUntilStageEnds();
        EXPECT_EQ(game->myInfo.stage, c.stage + 1);
        // The number switches to the boss's stage at the clear itself, before the gauge has moved
        // or paid.
        EXPECT_EQ(game->stageFlow.rewardText->text, game->stageFlow.stageDescs[4].text->text);
        Wait(1);  // the gauge fills, then pays
        EXPECT_EQ(game->myInfo.star, stars + c.stars);
        Wait(1.1);  // and empties, now heading for the boss box
        // The gauge needs this second wait: about one second to fill and pay, another to empty. A
        // check after the first wait alone would come before the emptying.
        EXPECT_FLOAT_EQ(game->stageFlow.chapterRewardImage->FillAmount(), 0);
        EXPECT_EQ(game->stageFlow.chapterRewardImage->picture,
                  game->stageFlow.rewardFillSprites[game->CheckLastStage() ? 2 : 1]);
    }
}

// The gauge has two legs in a group: three steps to the stars, then two to the boss. Clearing 11
// and 12 gives 0.33 and 0.66 of the first leg, clearing 14 gives 0.5 of the second.
TEST_F(StageClearTest, GaugeMovesByThePlaceInTheGroup) {
    struct Case {
        int stage;
        float fill;
        int rewardBox;  // whose number the gauge shows
    };
    const Case cases[] = {{11, 0.33f, 2}, {12, 0.66f, 2}, {14, 0.5f, 4}};
    Open(Saved(11));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        // No SetStageDesc here, unlike in the star test: all three stages lie in 11 to 15, whose
        // boxes were set when the game opened on 11.
        game->myInfo.stage = c.stage;
        StartStage();
        KillUntilStageEnds();
        Wait(1.05);
        EXPECT_NEAR(game->stageFlow.chapterRewardImage->FillAmount(), c.fill, 1e-4);
        // Box indices count from 0 and the group starts at 11, so index 2 reads "13" and index 4
        // reads "15".
        EXPECT_EQ(game->stageFlow.rewardText->text, std::to_string(10 + c.rewardBox + 1));
    }
}

TEST_F(StageClearTest, FirstBossPaysAndGivesItsBox) {
    Open(Saved(5));
    const int cash = game->myInfo.cash;
    KillUntilStageEnds();
    EXPECT_EQ(game->myInfo.stage, 6);
    // The three amounts fit one step per boss beaten: 4 * 1 + 4 = 8 for makeCash, 1 + 1 = 2 for
    // dropCash and 20 * 1 + 30 = 50 for bossDropCash.
    EXPECT_EQ(game->myInfo.makeCash, 8);
    EXPECT_EQ(game->myInfo.dropCash, 2);
    EXPECT_EQ(game->myInfo.bossDropCash, 50);
    EXPECT_EQ(game->home.makeCashText->text, "8");
    Wait(1.05);  // the gauge is full: the boss box
    EXPECT_EQ(game->myInfo.cash, cash + 50) << "the boss's 50 has flown in";
    EXPECT_TRUE(game->shop.boxOpenPanel->Shown());
    // Box 4 belongs to an ordinary boss and is counted in bossBoxCnt; the boss that ends a chapter
    // gives box 5, which has a counter of its own.
    EXPECT_EQ(game->shop.boxOpenPanel->boxid, 4);
    EXPECT_EQ(game->myInfo.bossBoxCnt, 1);
    EXPECT_EQ(ReadSave().bossBoxCnt, 1) << "the box is kept should the game end now";

    // Closing the box prepares stages 6 to 10, still without elements.
    game->myInfo.stageDescs = {3, 3, 3, 3, 3};
    // The threes just written can turn to zeros only if closing the panel really sets the group
    // anew. Without them, zeros left from before would pass too.
    game->shop.boxOpenPanel->Hide();
    Frames(1);
    EXPECT_EQ(game->myInfo.stageDescs, (std::vector<int>{0, 0, 0, 0, 0}));
    EXPECT_EQ(game->stageFlow.stageDescs[0].stage, 6);
    EXPECT_EQ(game->stageFlow.stageDescs[4].stage, 10);
    // The gauge is back on its first leg, so it names the group's third stage, 8, and not the
    // boss's.
    EXPECT_EQ(game->stageFlow.rewardText->text, "8");
}

// The record starts with numbers at the edge of int, so that a sum made without a limit would
// overflow. The clear must leave a valid stage and valid amounts behind.
TEST_F(StageClearTest, TheFurthestStageAndTheBossPaysStayThereOnAClear) {
    MyInfo info = Saved(INT_MAX);
    info.makeCash = INT_MAX;
    info.dropCash = INT_MAX;
    info.bossDropCash = INT_MAX;
    info.cash = INT_MAX - 5;
    Open(info);
    ASSERT_EQ(game->myInfo.stage, 10'000'000);  // a boss stage, the furthest play reaches
    game->bonus.cashBoost = true;
    KillUntilStageEnds();
    EXPECT_EQ(game->myInfo.stage, 10'000'000);
    // These are the sums of the first boss at 10,000,000 / 5 = 2,000,000 bosses: 4 * 2,000,000 +
    // 4, then 2,000,000 + 1, then 20 * 2,000,000 + 30. The INT_MAX values of the record leave no
    // trace in them.
    EXPECT_EQ(game->myInfo.makeCash, 8'000'004);
    EXPECT_EQ(game->myInfo.dropCash, 2'000'001);
    EXPECT_EQ(game->myInfo.bossDropCash, 40'000'030);
    Wait(1.05);
    // Only 5 was free below INT_MAX and the doubled payment is far larger, so the cash stops at
    // the limit instead of wrapping round to a negative number.
    EXPECT_EQ(game->myInfo.cash, INT_MAX);
}

TEST_F(StageClearTest, CashBoostDoublesTheBossPayment) {
    Open(Saved(5));
    game->bonus.cashBoost = true;
    // Taken before the kill, so the difference holds the boss's payment alone: the 50 of stage 5,
    // doubled to 100.
    const int cash = game->myInfo.cash;
    KillUntilStageEnds();
    Wait(1.05);
    EXPECT_EQ(game->myInfo.cash - cash, 100);
}

TEST_F(StageClearTest, HitPointsGrowWithEveryClear) {
    Open(Saved(7));
    // Two fractions in one array: the enemies grow by 21/20 and the boss by 11/10. From 20 and 200
    // that makes exactly 21 and 220, with no rounding involved.
    game->stageFlow.hpIncrease = {21, 20, 11, 10};
    KillUntilStageEnds();
    EXPECT_EQ(game->stageFlow.enemyHp, BigInteger(21));
    EXPECT_EQ(game->stageFlow.bossHp, BigInteger(220));
    // The record keeps hit points as decimal text beside the BigInteger in stageFlow; both must
    // change in the same clear, or a restart would bring the old value back.
    EXPECT_EQ(game->myInfo.enemyHpstr, "21");
    EXPECT_EQ(ReadSave().enemyHpstr, "21") << "the clear saves";
    EXPECT_EQ(ReadSave().bossHpstr, "220");
}

// The ratio is applied in whole numbers: multiply, divide, drop the fraction, and add one if
// nothing was gained. The 30-digit case is beyond 64-bit integers and the precision of a double,
// so its exact digits show that the sum stays in BigInteger throughout.
TEST_F(StageClearTest, HitPointsGrowByTheTruncatedRatioAndAtLeastOne) {
    const std::string huge = "123456789012345678901234567890";
    const struct {
        std::array<int, 4> ratio;
        std::string enemy, boss, grownEnemy, grownBoss;
    } cases[] = {
        {{21, 20, 21, 20}, "21", "210", "22", "220"},          // 22.05 and 220.5, truncated
        {{101, 100, 1009, 1000}, "20", "200", "21", "201"},     // 20.2 and 201.8 still grow by one
        {{1009, 1000, 3, 2}, huge, huge, "124567900113456790011345679001", "185185183518518518351851851835"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.enemy + " with " + std::to_string(c.ratio[0]) + "/" + std::to_string(c.ratio[1]));
        // Every case opens its own game on stage 7, then puts its ratio and hit points over the
        // loaded ones; set before Open, they would belong to the previous game.
        Open(Saved(7));
        game->stageFlow.hpIncrease = c.ratio;
        game->stageFlow.enemyHp = BigInteger::Parse(c.enemy).value();
        game->stageFlow.bossHp = BigInteger::Parse(c.boss).value();
        KillUntilStageEnds();
        EXPECT_EQ(game->stageFlow.enemyHp.ToString(), c.grownEnemy);
        EXPECT_EQ(game->stageFlow.bossHp.ToString(), c.grownBoss);
    }
}

TEST_F(StageClearTest, FieldSlotsOpenEarlyAndAtBosses) {
    struct Case {
        int stage;
        bool opens;
    };
    // The stage is the one being cleared. Stages 1 to 5 each open a slot, after that only bosses
    // do, and the boss of stage 50 no longer does.
    const Case cases[] = {{1, true},  {4, true},   {5, true},  {6, false},
                          {9, false}, {10, true},  {45, true}, {50, false}};
    Open(Saved(8));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        game->myInfo.stage = c.stage;
        game->myInfo.rebirthCnt = 1;  // no first-life steps in the way
        game->SetStageDesc();
        // The slots opened by earlier cases stay open, so each case compares with the count it
        // started from.
        const int open = game->myInfo.fieldSlotCnt;
        StartStage();
        KillUntilStageEnds();
        EXPECT_EQ(game->myInfo.fieldSlotCnt, open + (c.opens ? 1 : 0));
        Wait(2.1);  // a boss's box comes with the full gauge; it is put aside unopened
        game->myInfo.bossBoxCnt = game->myInfo.lastBossBoxCnt = 0;
        // Without its close action the panel just disappears. Otherwise closing it would go on to
        // prepare the following group, while the next case sets its own stage.
        game->shop.boxOpenPanel->closeAction = nullptr;
        game->shop.boxOpenPanel->Hide();
        Frames(1);
    }
}

TEST_F(StageClearTest, NextGroupTakesItsElements) {
    Open(Saved(8));
    struct Case {
        int stage;
        std::vector<int> fixed;  // -1 where a random element goes
    };
    // The stage is the first of the new group. The boss's element climbs from 1 at stage 21 to 4
    // at 36, then is 5 at 301 and 6 at 401; groups 6 and 16 are still plain.
    const Case cases[] = {{6, {0, 0, 0, 0, 0}},    {16, {0, 0, 0, 0, 0}},
                          {21, {1, 0, -1, 0, 1}},  {26, {-1, 0, -1, 0, 2}},
                          {31, {-1, 0, -1, 0, 3}}, {36, {-1, 0, -1, 0, 4}},
                          {301, {-1, 0, -1, 0, 5}}, {401, {-1, 0, -1, 0, 6}}};
    for (const Case& c : cases) {
        // Twenty fixed seeds vary the random places while a failure stays repeatable, as the trace
        // names the seed.
        for (int seed = 0; seed < 20; ++seed) {
            SCOPED_TRACE("stage " + std::to_string(c.stage) + " seed " + std::to_string(seed));
            engine.random.Seed(static_cast<std::uint64_t>(seed));
            game->myInfo.stage = c.stage;
            game->NextStageSet();
            for (size_t i = 0; i < 5; ++i) {
                const int element = game->myInfo.stageDescs[i];
                if (c.fixed[i] >= 0) EXPECT_EQ(element, c.fixed[i]);
                else EXPECT_TRUE(element >= 0 && element <= 3) << element;
            }
        }
    }
    // Later groups: up to three random elements, never past the unlocked ones.
    for (const int unlocked : {4, 6}) {
        // The count includes element 0, so 4 allows the numbers 0 to 3 and 6 allows 0 to 5.
        game->myInfo.unlockedTypeCnt = unlocked;
        int withElements = 0;
        for (int seed = 0; seed < 200; ++seed) {
            engine.random.Seed(static_cast<std::uint64_t>(seed));
            game->myInfo.stage = 46;
            game->NextStageSet();
            int set = 0;
            for (const int element : game->myInfo.stageDescs) {
                EXPECT_TRUE(element >= 0 && element < unlocked) << element;
                set += element != 0;
            }
            EXPECT_LE(set, 3);
            withElements += set > 0;
        }
        // The upper limit of three would also hold if every group came out plain; this asks that
        // more than half of the 200 draws carry an element.
        EXPECT_GT(withElements, 100);
    }
    EXPECT_EQ(game->stageFlow.stageDescs[0].stage, 46);
}

TEST_F(StageClearTest, ChapterEndsAtItsBossWithTheLastBossBox) {
    MyInfo info = Saved(50);
    info.fieldSlotCnt = 3;
    // A cat on slot 15 before the change lets the end of the test check that it is carried over to
    // the new map.
    info.slotDatas[15] = SlotData(15, 1, 0, 3);
    Open(info);
    EXPECT_TRUE(game->CheckLastStage());
    EXPECT_EQ(game->stageFlow.chapterRewardImage->picture, game->stageFlow.rewardFillSprites[2]);
    KillUntilStageEnds();
    Wait(1.05);
    EXPECT_EQ(game->shop.boxOpenPanel->boxid, 5);
    EXPECT_EQ(game->myInfo.lastBossBoxCnt, 1);
    EXPECT_EQ(game->myInfo.bossBoxCnt, 0);
    game->shop.boxOpenPanel->Hide();
    Frames(1);
    ASSERT_NE(game->home.chapterPanel, nullptr);
    EXPECT_TRUE(game->home.chapterPanel->Shown());
    // The panel is open but the chapter still has its old number: the change waits for the slide,
    // so code run in between sees chapter 0.
    EXPECT_EQ(game->myInfo.chapter, 0);
    Wait(2.1);  // the row slides to the next card, and a second later the chapter changes
    EXPECT_EQ(game->myInfo.chapter, 1);
    EXPECT_EQ(game->stageFlow.stageDescs[0].stage, 51);
    // The cat is back on its slot of the new map, which has the record's slots open.
    int open = 0;
    for (const CatSlot* slot : game->board.fieldSlots) {
        open += slot->IsOpen();
        if (slot->id == 15) {
            EXPECT_NE(slot->cat, nullptr);
        }
    }
    EXPECT_EQ(open, 3);
    // Exactly one cat in the list: the one of the old map must not remain beside the one placed
    // anew.
    EXPECT_EQ(game->board.makeCats.size(), 1u);
}

TEST_F(StageClearTest, ReviewIsAskedWhenTheChapterPanelNextCloses) {
    Open(Saved(49));
    ASSERT_NE(game->home.chapterPanel, nullptr);
    KillUntilStageEnds();  // reaches stage 50
    // The request made at stage 50 leaves the setting at 0, so a later one is still possible; the
    // one at 200 sets it to 1.
    EXPECT_EQ(engine.settings.GetInt("review", 0), 0);
    game->home.chapterPanel->Show();
    Frames(1);
    game->home.chapterPanel->Hide();
    Frames(1);
    EXPECT_TRUE(game->home.reviewPanel->Shown());
    game->home.reviewPanel->Hide();

    game->myInfo.stage = 199;
    StartStage();
    KillUntilStageEnds();  // reaches stage 200: asked once for all
    EXPECT_EQ(engine.settings.GetInt("review", 0), 1);
    game->myInfo.stage = 99;
    StartStage();
    KillUntilStageEnds();
    game->home.chapterPanel->Show();
    Frames(1);
    game->home.chapterPanel->Hide();
    Frames(1);
    EXPECT_TRUE(game->home.reviewPanel->Shown()) << "the request made at 200 waits for this closing";
    game->home.reviewPanel->Hide();
    // A second closing shows nothing, because the first one used up the waiting request.
    game->home.chapterPanel->Show();
    Frames(1);
    game->home.chapterPanel->Hide();
    Frames(1);
    EXPECT_FALSE(game->home.reviewPanel->Shown());
}

TEST_F(StageClearTest, FinalBossOffersTheRebirthInsteadOfABox) {
    MyInfo info = Saved(2000);
    info.chapter = 20;
    Open(info);
    KillUntilStageEnds();
    EXPECT_EQ(game->myInfo.stage, 2001);
    ASSERT_NE(game->bonus.rebirthPanel, nullptr);
    EXPECT_TRUE(game->bonus.rebirthPanel->Shown());
    // The time in which a boss's box would have appeared passes first; checked at once, the
    // missing box would prove nothing.
    Wait(1.05);
    EXPECT_EQ(game->myInfo.bossBoxCnt + game->myInfo.lastBossBoxCnt, 0);
    EXPECT_FALSE(game->shop.boxOpenPanel->Shown());
}

}  // namespace
}  // namespace ww

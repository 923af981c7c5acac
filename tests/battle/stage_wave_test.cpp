// The stage sequence up to the watch: wave sizes by the first life's set-up, one enemy per
// half second of unstopped time, the boss, and the waits before the banner.
#include <cmath>

#include "battle/support/stage_fixture.h"
#include "collection/new_cat_panel.h"
#include "ui/tutorial_panel.h"

namespace ww {
namespace {

class StageWaveTest : public StageTest {
protected:
    // Runs the stage begun now and notes when each enemy came out (seconds from the start),
    // taking each off the path at once; ends when the watch starts.
    std::vector<double> SpawnTimes() {
        std::vector<double> times;
        std::vector<bool> seen(game->battle.enemies.size(), false);
        for (int frame = 1; frame <= 40 * 60; ++frame) {
            Frames(1);
            for (size_t i = 0; i < game->battle.enemies.size(); ++i) {
                Enemy& enemy = *game->battle.enemies[i];
                if (!enemy.Active()) continue;
                EXPECT_EQ(enemy.maxHp, game->stageFlow.enemyHp);
                EXPECT_EQ(enemy.type, game->battle.enemyType);
                times.push_back(frame / 60.0);
                enemy.Leave();
            }
            if (game->stageFlow.stagePhase == StageState::StagePhase::Watching) break;
        }
        return times;
    }
};

TEST_F(StageWaveTest, WaveSizeFollowsTheFirstLifeSetUp) {
    Open(Saved(10));
    struct Case {
        int stage;
        int rebirthCnt;
        int enemies;
    };
    // In a first life stages 1-2 send 8, stage 3 12, stage 4 15 and stage 21 20; the size
    // carries on from stage to stage, and after a rebirth it stays as last set.
    const Case cases[] = {{1, 0, 8},  {2, 0, 8},  {3, 0, 12}, {4, 0, 15}, {6, 0, 15},
                          {21, 0, 20}, {22, 0, 20}, {1, 1, 20}, {4, 1, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE("stage " + std::to_string(c.stage) + " life " + std::to_string(c.rebirthCnt));
        game->myInfo.stage = c.stage;
        game->myInfo.rebirthCnt = c.rebirthCnt;
        game->SetStageDesc();
        StartStage();
        const std::vector<double> times = SpawnTimes();
        ASSERT_EQ(static_cast<int>(times.size()), c.enemies);
        // Stage 3 waits a moment longer for the tutorial's step.
        EXPECT_NEAR(times.front(), kFirstEnemySeconds + (c.stage == 3 ? 0.2 : 0), 1.5 / 60);
        for (size_t i = 1; i < times.size(); ++i) EXPECT_NEAR(times[i] - times[i - 1], 0.5, 1.5 / 60);
        // The half seconds add up without drifting.
        EXPECT_NEAR(times.back() - times.front(), 0.5 * (c.enemies - 1), 1.5 / 60);
    }
}

TEST_F(StageWaveTest, FreshStageOneSendsEightWeakPlainEnemies) {
    Open(Saved(10));
    game->myInfo.Init(engine.settings);  // a fresh record, as a first launch makes it
    game->myInfo.tutorial = 3;          // the finger's steps wait for the player otherwise
    game->SetHitPoints();
    game->SetStageDesc();
    StartStage();
    const std::vector<double> times = SpawnTimes();
    EXPECT_EQ(times.size(), 8u);
    EXPECT_EQ(game->stageFlow.enemyHp, BigInteger(20));
    EXPECT_EQ(game->battle.enemyType, 0);
}

TEST_F(StageWaveTest, SpawnerWaitsWhileTheGameIsPaused) {
    Open(Saved(8));
    StartStage();
    Wait(kFirstEnemySeconds + 0.05);
    ASSERT_EQ(game->stageFlow.waveSent, 1);
    Hold();  // a panel is open
    Wait(3);
    EXPECT_EQ(game->stageFlow.waveSent, 1);
    Release();
    Wait(0.4);
    EXPECT_EQ(game->stageFlow.waveSent, 1)
        << "the half second started before the stop is not over yet";
    Wait(0.2);
    EXPECT_EQ(game->stageFlow.waveSent, 2);
}

TEST_F(StageWaveTest, BannerWaitsForPanelsAndTheTutorial) {
    Open(Saved(8));
    StartStage();
    Hold();
    Wait(4);
    EXPECT_EQ(game->stageFlow.waveSent, 0);
    Release();
    game->tutorial.isTutorial = true;
    Wait(4);
    EXPECT_EQ(game->stageFlow.waveSent, 0);
    game->tutorial.isTutorial = false;
    Wait(1.6);
    EXPECT_EQ(game->stageFlow.waveSent, 1);
}

TEST_F(StageWaveTest, EnemiesTakeTheElementOfTheirStageBox) {
    MyInfo info = Saved(22);
    info.stageDescs = {1, 3, 0, 2, 4};
    Open(info);
    EXPECT_EQ(game->battle.enemyType, 3);
    StartStage();
    const std::vector<double> times = SpawnTimes();
    EXPECT_FALSE(times.empty());
    EXPECT_TRUE(game->stageFlow.stageDescs[1].image->color == Color::White());
    EXPECT_TRUE(game->stageFlow.stageDescs[0].image->color == game->board.greyColor);
}

TEST_F(StageWaveTest, BossComesAloneWithItsHitPoints) {
    MyInfo info = Saved(10);
    info.bossHpstr = "300";
    info.stageDescs = {0, 0, 0, 0, 2};
    Open(info);
    Wait(2.05);
    EXPECT_TRUE(game->stageFlow.isBossStage);
    ASSERT_EQ(game->battle.aliveEnemies.size(), 1u);
    const Enemy& boss = *game->battle.aliveEnemies.front();
    EXPECT_EQ(&boss, game->battle.enemies[20].get());
    EXPECT_EQ(boss.maxHp, BigInteger(300));
    EXPECT_EQ(boss.type, 2);
    EXPECT_EQ(game->stageFlow.stagePhase, StageState::StagePhase::Watching);
}

TEST_F(StageWaveTest, FirstLifeAddsCatsToTheDeckOnce) {
    MyInfo info = Saved(10);
    info.selectCats = {0};
    Open(info);
    for (const int stage : {3, 4, 6}) {
        game->myInfo.stage = stage;
        StartStage();
        Frames(1);
        game->collection.newCatPanel->Hide();
    }
    EXPECT_EQ(game->myInfo.selectCats, (std::vector<int>{0, 4, 8, 12}));
    game->myInfo.stage = 4;
    StartStage();
    Frames(1);
    EXPECT_FALSE(game->collection.newCatPanel->Shown()) << "a cat already in the deck is not presented";

    // After a rebirth nothing joins.
    game->myInfo.selectCats = {0};
    game->myInfo.rebirthCnt = 1;
    game->myInfo.stage = 3;
    StartStage();
    Frames(1);
    EXPECT_EQ(game->myInfo.selectCats, (std::vector<int>{0}));
}

TEST_F(StageWaveTest, ElementsUnlockAtStages201And301WithOneCopyAndNoBadge) {
    Open(Saved(10));
    const std::vector<int> noBadges(game->myInfo.newCnt.size(), 0);
    ASSERT_EQ(game->myInfo.newCnt, noBadges);
    const struct {
        int stage;
        int typeCnt;
        int card;
    } cases[] = {{201, 5, 16}, {301, 6, 20}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stage);
        const int copies = game->myInfo.cardDatas[static_cast<size_t>(c.card)].curCnt;
        game->myInfo.stage = c.stage;
        StartStage();
        Frames(1);
        EXPECT_EQ(game->myInfo.unlockedTypeCnt, c.typeCnt);
        EXPECT_EQ(game->myInfo.cardDatas[static_cast<size_t>(c.card)].curCnt, copies + 1);
        EXPECT_EQ(game->myInfo.newCnt, noBadges);
        EXPECT_TRUE(game->collection.newCatPanel->Shown());
        game->collection.newCatPanel->Hide();
        Frames(1);
    }
}

TEST_F(StageWaveTest, HintsShowOnceAtTheirStages) {
    MyInfo info = Saved(10);
    info.firstTutorial.assign(9, 0);
    Open(info);
    ASSERT_NE(game->tutorial.tutorialPanel, nullptr);
    struct Case {
        int stage;
        int flag;
    };
    for (const Case c : {Case{7, 1}, Case{21, 2}, Case{25, 3}, Case{30, 4}, Case{35, 5},
                         Case{40, 6}, Case{205, 7}, Case{305, 8}}) {
        SCOPED_TRACE(c.stage);
        game->myInfo.stage = c.stage;
        StartStage();
        Frames(1);
        EXPECT_EQ(game->myInfo.firstTutorial[static_cast<size_t>(c.flag)], 1);
        EXPECT_TRUE(game->tutorial.tutorialPanel->Shown());
        game->tutorial.tutorialPanel->Hide();
        Frames(1);
        // The same stage again (after a failure, say) shows nothing.
        StartStage();
        Frames(1);
        EXPECT_FALSE(game->tutorial.tutorialPanel->Shown());
    }
}

}  // namespace
}  // namespace ww

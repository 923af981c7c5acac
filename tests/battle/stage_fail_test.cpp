// A lost stage: the flash and the shake, the gifts that make up for it, the boss-fail mode
// with its fight button and light, the advertised boss retry, and the mode over a restart.
#include "battle/support/stage_fixture.h"
#include "bonus/ad_gift_panel.h"
#include "platform/button.h"
#include "platform/image.h"
#include "platform/label.h"

namespace ww {
namespace {

using StageFailTest = StageTest;

TEST_F(StageFailTest, AnEnemyThroughFailsTheWholeStage) {
    Open(Saved(8));
    // The enemies come half a second apart, so 1.1 seconds after the first there are three on the
    // path: at 0, 0.5 and 1.0.
    Wait(kFirstEnemySeconds + 1.1);
    ASSERT_GE(game->battle.aliveEnemies.size(), 3u);
    // Takes out the sounds made so far, so that the later comparison sees only those of the
    // failure.
    Sounds();
    game->battle.aliveEnemies.front()->ReachEnd();
    EXPECT_TRUE(game->stageFlow.isFail);
    EXPECT_EQ(ActiveEnemies(), 0) << "every enemy leaves the path";
    EXPECT_TRUE(game->battle.aliveEnemies.empty());
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"StageFail"}));
    EXPECT_TRUE(engine.scene.camera.Shaking());
    EXPECT_TRUE(game->stageFlow.stageFailImage->Shown());
    const int sent = game->stageFlow.waveSent;
    // Half a second is one spawn interval, so a wave still running would have sent another enemy
    // by now.
    Wait(0.5);
    EXPECT_EQ(game->stageFlow.waveSent, sent) << "the wave stops";
    Wait(0.6);
    EXPECT_FALSE(game->stageFlow.stageFailImage->Shown()) << "the flash has faded";
    EXPECT_FALSE(engine.scene.camera.Shaking());
}

// At stage 4 a loss costs nothing and gives nothing: no step back, no gift, and isFailStage stays
// 0, so it does not count as a first failure.
TEST_F(StageFailTest, EarlyStagesJustPlayAgain) {
    Open(Saved(4));
    const int cash = game->myInfo.cash;
    LoseStage();
    WaitForWatch();
    EXPECT_EQ(game->myInfo.stage, 4);
    EXPECT_FALSE(game->bonus.adGiftPanel->Shown());
    EXPECT_EQ(game->myInfo.isFailStage, 0);
    EXPECT_EQ(game->myInfo.cash, cash);
    Wait(3);  // stage 4 again
    EXPECT_FALSE(game->stageFlow.isFail);
    EXPECT_TRUE(engine.sequences.IsRunning(game->stageFlow.stageRoutine));
    // A new sequence is already running but still in its opening, and so the first enemy needs the
    // full kFirstEnemySeconds from here.
    EXPECT_EQ(game->stageFlow.stagePhase, StageState::StagePhase::Opening);
    Wait(kFirstEnemySeconds);
    EXPECT_EQ(game->stageFlow.waveSent, 1);
}

// Follows the boss-fail mode from start to end: the loss sets the stage back to 9 and bossFail to
// 1, clears of 9 then lead nowhere, and only the fight button returns to 10.
TEST_F(StageFailTest, LostBossSendsThePlayerBackUntilTheyFightAgain) {
    MyInfo info = Saved(10);
    info.bossHpstr = "500";
    Open(info);
    LoseStage();
    WaitForWatch();
    EXPECT_EQ(game->myInfo.stage, 9);
    EXPECT_EQ(game->myInfo.bossFail, 1);
    EXPECT_EQ(game->myInfo.isFailStage, 1);
    EXPECT_TRUE(game->bonus.adGiftPanel->Shown());
    EXPECT_EQ(game->bonus.adGiftPanel->id, ADGiftPanel::kBossRetryGift);
    EXPECT_TRUE(game->stageFlow.bossFightBtn->Shown());
    EXPECT_TRUE(game->stageFlow.bosslightImage->Shown());
    // The button takes the place of the boss's number, so one is hidden whenever the other shows.
    EXPECT_FALSE(game->stageFlow.stageDescs[4].text->Shown());
    game->bonus.adGiftPanel->Hide();

    // Stage 9 repeats, without the hit points growing.
    Wait(3.1);
    const BigInteger enemyHp = game->stageFlow.enemyHp;
    KillUntilStageEnds();
    EXPECT_EQ(game->myInfo.stage, 9);
    EXPECT_EQ(game->stageFlow.enemyHp, enemyHp);
    EXPECT_EQ(game->stageFlow.bossHp, BigInteger(500));
    // A clear resets isFailStage but not the mode itself; bossFail stays until the player fights
    // the boss again.
    EXPECT_EQ(game->myInfo.isFailStage, 0);

    // The fight button starts the boss at once, with the boss's hit points as they are.
    Wait(1);
    Sounds();
    game->stageFlow.bossFightBtn->onClick();
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"Button"}));
    EXPECT_EQ(game->myInfo.stage, 10);
    EXPECT_EQ(game->myInfo.bossFail, 0);
    EXPECT_FALSE(game->stageFlow.bossFightBtn->Shown());
    EXPECT_FALSE(game->stageFlow.bosslightImage->Shown());
    EXPECT_TRUE(game->stageFlow.stageDescs[4].text->Shown());
    EXPECT_EQ(ActiveEnemies(), 0);
    // A boss comes 2 seconds after its stage starts; the extra 0.05 covers the frame in which it
    // appears.
    Wait(2.05);
    ASSERT_EQ(game->battle.aliveEnemies.size(), 1u);
    EXPECT_EQ(game->battle.aliveEnemies.front()->maxHp, BigInteger(500));
    // The old watch does not come back to start a second sequence.
    Wait(4);
    EXPECT_EQ(game->battle.aliveEnemies.size(), 1u);
}

TEST_F(StageFailTest, BossRetryByAdvertisementSendsAWeakerBossOnce) {
    MyInfo info = Saved(10);
    info.bossHpstr = "1000";
    Open(info);
    LoseStage();
    WaitForWatch();
    ASSERT_EQ(game->myInfo.stage, 9);
    game->bonus.adGiftPanel->Hide();
    // Called directly, in place of the advertisement's end. Like the fight button it returns to
    // stage 10 and ends the mode, but this boss has 70 percent of its hit points: 700 of 1000.
    game->BossRetry();
    EXPECT_EQ(game->myInfo.stage, 10);
    EXPECT_EQ(game->myInfo.bossFail, 0);
    EXPECT_FALSE(game->stageFlow.bossFightBtn->Shown());
    Wait(2.05);
    ASSERT_EQ(game->battle.aliveEnemies.size(), 1u);
    EXPECT_EQ(game->battle.aliveEnemies.front()->maxHp, BigInteger(700));
    // The flag is used up as the boss comes out; were it left set, the boss of stage 15 below
    // would be weakened too.
    EXPECT_FALSE(game->stageFlow.isHpBooster);
    // The next boss is whole again.
    game->myInfo.stage = 15;
    StartStage();
    Wait(2.05);
    ASSERT_EQ(game->battle.aliveEnemies.size(), 1u);
    EXPECT_EQ(game->battle.aliveEnemies.front()->maxHp, game->stageFlow.bossHp);
}

TEST_F(StageFailTest, RepeatedFailuresBringAGiftFourTimesInTen) {
    MyInfo info = Saved(12);
    // Marks a failure as already made. With 0 here the first loss would bring its certain gift and
    // not a drawn one.
    info.isFailStage = 1;
    Open(info);
    int gifts = 0;
    constexpr int kTries = 40;
    for (int i = 0; i < kTries; ++i) {
        StartStage();
        LoseStage();
        WaitForWatch();
        EXPECT_EQ(game->myInfo.stage, 12);
        if (game->bonus.adGiftPanel->Shown()) {
            ++gifts;
            EXPECT_EQ(game->bonus.adGiftPanel->id, ADGiftPanel::kStageFailGift);
            game->bonus.adGiftPanel->Hide();
            Frames(1);
        }
    }
    // Four in ten of 40 tries is 16. The limits of 4 and 28 are wide enough for chance, yet still
    // tell the draw from a gift that hardly ever or nearly always comes.
    EXPECT_GT(gifts, kTries / 10);
    EXPECT_LT(gifts, kTries * 7 / 10);
}

// The counterpart of the draw above: isFailStage is 0 before this loss, so the gift is certain,
// and the loss sets it to 1. A stage without a boss does not start the boss-fail mode.
TEST_F(StageFailTest, FirstFailureOfANormalStageAlwaysBringsAGift) {
    Open(Saved(12));
    LoseStage();
    WaitForWatch();
    EXPECT_EQ(game->myInfo.isFailStage, 1);
    ASSERT_TRUE(game->bonus.adGiftPanel->Shown());
    EXPECT_EQ(game->bonus.adGiftPanel->id, ADGiftPanel::kStageFailGift);
    EXPECT_EQ(game->myInfo.bossFail, 0);
    EXPECT_FALSE(game->stageFlow.bossFightBtn->Shown());
}

TEST_F(StageFailTest, BossFailModeSurvivesARestart) {
    MyInfo info = Saved(10);
    Open(info);
    LoseStage();
    WaitForWatch();
    ASSERT_EQ(game->myInfo.bossFail, 1);
    // The button, the light and the hidden number must be built again from the saved bossFail
    // alone, as the new game has seen no loss.
    Restart();
    EXPECT_EQ(game->myInfo.stage, 9);
    EXPECT_TRUE(game->stageFlow.bossFightBtn->Shown());
    EXPECT_TRUE(game->stageFlow.bosslightImage->Shown());
    EXPECT_FALSE(game->stageFlow.stageDescs[4].text->Shown());
    const float alpha = game->stageFlow.bosslightImage->color.a;
    Wait(0.5);
    EXPECT_NE(game->stageFlow.bosslightImage->color.a, alpha) << "the light pulses";
    // Stage 9 runs as in the mode: its clear leaves the stage where it is.
    KillUntilStageEnds();
    EXPECT_EQ(game->myInfo.stage, 9);
    game->stageFlow.bossFightBtn->onClick();
    EXPECT_EQ(game->myInfo.stage, 10);
    // The second restart checks the other direction: leaving the mode is saved as well, so the
    // button does not return.
    Restart();
    EXPECT_FALSE(game->stageFlow.bossFightBtn->Shown());
    EXPECT_TRUE(game->stageFlow.stageDescs[4].text->Shown());
}

}  // namespace
}  // namespace ww

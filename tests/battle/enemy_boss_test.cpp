// The bosses: the skill timer with each element's period, the fire heal at 89 % but not at
// 90 %, the poison boss's small enemies, the ice boss's silence and its release, the light
// dash, the dark boss lowering a grade, and the timer ending with the boss.
#include "battle/support/enemy_fixture.h"

namespace ww {
namespace {

using BossTest = EnemyTest;

// 900 of 1000 is exactly 90 %, which does not count as below it.
TEST_F(BossTest, TheFireBossAtNinetyPercentDoesNotHeal) {
    Open();
    Enemy& boss = SendBoss(kFire, 1000);
    boss.curHp = 900;
    Wait(8.1);
    EXPECT_EQ(boss.moveSpeed, 3);
    // On to 9.1 s, past the 8.5 s at which a heal would land.
    Wait(1);
    EXPECT_EQ(boss.curHp, BigInteger(900));
}

// The skill starts at 8 s, heals at 8.5 s and lets the boss walk again at 9 s; the checks come
// 0.05 s after each of these.
TEST_F(BossTest, TheFireBossBelowNinetyPercentStopsAndHealsTenPercent) {
    Open();
    Enemy& boss = SendBoss(kFire, 1000);
    boss.curHp = 890;
    Wait(8.05);
    EXPECT_EQ(boss.moveSpeed, 0);
    EXPECT_EQ(boss.curHp, BigInteger(890));
    Wait(0.5);
    // A tenth of the full 1000, not of the 890 left: 890 + 100 = 990.
    EXPECT_EQ(boss.curHp, BigInteger(990));
    EXPECT_FLOAT_EQ(boss.enemyImage.fillImage->FillAmount(), 0.99f);
    EXPECT_EQ(boss.moveSpeed, 0);
    Wait(0.5);
    EXPECT_EQ(boss.moveSpeed, 3);
}

TEST_F(BossTest, AFireBossBeatenBeforeItsHealHealsNoBossThatFollows) {
    Open();
    Enemy& boss = SendBoss(kFire, 1000);
    boss.curHp = 500;
    Wait(8.2);
    ASSERT_EQ(boss.moveSpeed, 0);  // the heal is on its way
    boss.Die();
    Enemy& next = SendBoss(kFire, 1000);
    // To 8.7 s on the first boss's clock, past the moment of its heal.
    Wait(0.5);
    EXPECT_EQ(next.curHp, BigInteger(1000));
    EXPECT_FLOAT_EQ(next.enemyImage.fillImage->FillAmount(), 1);
}

TEST_F(BossTest, ThePoisonBossCallsTwoSmallEnemiesHalfASecondApart) {
    Open();
    Enemy& boss = SendBoss(kPoison, 1000);
    // Set by hand, so that the called enemies can be seen to take over the boss's curPos.
    boss.curPos = 2;
    Place(boss, {1, 2.72f, 0});
    Wait(8.05);
    EXPECT_EQ(boss.moveSpeed, 0);
    EXPECT_EQ(game->battle.aliveEnemies.size(), 1u);
    Wait(0.5);
    ASSERT_EQ(game->battle.aliveEnemies.size(), 2u);
    Enemy& first = *game->battle.aliveEnemies[1];
    // Called enemies come from the ordinary pool, from its first entry on.
    EXPECT_EQ(&first, game->battle.enemies[0].get());
    EXPECT_EQ(first.id, 0);
    EXPECT_EQ(first.type, kPoison);
    // 15 % of the boss's 1000.
    EXPECT_EQ(first.maxHp, BigInteger(150));
    EXPECT_EQ(first.curHp, BigInteger(150));
    EXPECT_EQ(first.curPos, 2);
    Wait(0.5);
    ASSERT_EQ(game->battle.aliveEnemies.size(), 3u);
    EXPECT_EQ(game->battle.aliveEnemies[2], game->battle.enemies[1].get());
    EXPECT_EQ(game->battle.aliveEnemies[2]->maxHp, BigInteger(150));
    // The calls came at 8.5 s and 9 s; the boss walks again at 9.5 s.
    Wait(0.5);
    EXPECT_EQ(boss.moveSpeed, 3);
}

TEST_F(BossTest, ThePoisonBossCallsNobodyWhenThePoolIsFull) {
    Open();
    // Twenty standing enemies use up the ordinary pool.
    for (int i = 0; i < 20; ++i) Send(i, kNoElement, 10).moveflag = false;
    Enemy& boss = SendBoss(kPoison, 1000);
    Wait(9.2);
    EXPECT_EQ(game->battle.aliveEnemies.size(), 21u);
    // At 9.2 s both calls have come to nothing, yet the boss still waits out its stop.
    EXPECT_EQ(boss.moveSpeed, 0);
}

// A board with cats on field slots 15 and 16.
class IceBossTest : public BossTest {
protected:
    // A failed ASSERT returns from this helper and not from the test that called it.
    void Board() {
        MyInfo info = Saved();
        Put(info, 15, 0, 2);
        Put(info, 16, 4, 1);
        Open(info);
        ASSERT_NE(CatOn(15), nullptr);
        ASSERT_NE(CatOn(16), nullptr);
    }
    int Silenced() const { return (CatOn(15)->isLock ? 1 : 0) + (CatOn(16)->isLock ? 1 : 0); }
};

TEST_F(IceBossTest, SilencesOneFieldCatAfterHalfASecondThenWalksOn) {
    Board();
    Enemy& boss = SendBoss(kIce, 1000);
    Wait(8.05);
    EXPECT_EQ(boss.moveSpeed, 0);
    EXPECT_EQ(Silenced(), 0);
    Wait(0.5);
    EXPECT_EQ(Silenced(), 1);
    // Either cat may be chosen, so the test looks for the one that was.
    Cat* silenced = CatOn(15)->isLock ? CatOn(15) : CatOn(16);
    ASSERT_NE(silenced->silenceObj, nullptr);
    EXPECT_TRUE(silenced->silenceObj->Shown());
    EXPECT_EQ(engine.pools.InUse("Silence"), 1);
    Wait(1);
    EXPECT_EQ(boss.moveSpeed, 3);
    Wait(8);  // the next use takes the other cat
    EXPECT_EQ(Silenced(), 2);
}

TEST_F(IceBossTest, WithEveryFieldCatSilencedItStillSetsItsSpeedBack) {
    Board();
    CatOn(15)->isLock = true;
    CatOn(16)->isLock = true;
    Enemy& boss = SendBoss(kIce, 1000);
    Wait(8.05);
    EXPECT_EQ(boss.moveSpeed, 3);  // no cat to silence: it does not stop
    // An odd speed set by hand, which shows that the boss itself puts back 3 when the skill ends.
    boss.moveSpeed = 1;
    Wait(1.5);
    EXPECT_EQ(boss.moveSpeed, 3);
}

TEST_F(IceBossTest, KillingTheIceBossReleasesEverySilencedCat) {
    Board();
    Enemy& boss = SendBoss(kIce, 1000);
    Wait(8.6);
    // At 16.6 s the second cat is silenced too: the 8 s period runs from use to use, and the stop
    // in between does not lengthen it.
    Wait(8);
    ASSERT_EQ(Silenced(), 2);
    boss.TakeDamage(kFire, 1000, 1);
    // No frame runs between the kill and these checks, so the release happens within TakeDamage.
    EXPECT_FALSE(boss.Active());
    EXPECT_EQ(Silenced(), 0);
    EXPECT_EQ(CatOn(15)->silenceObj, nullptr);
    EXPECT_EQ(engine.pools.InUse("Silence"), 0);
}

TEST_F(IceBossTest, ACatThatLeftTheFieldAndCameBackAsAnotherIsNotSilenced) {
    MyInfo info = Saved();
    Put(info, 15, 0, 2);
    Open(info);
    Cat* cat = CatOn(15);
    ASSERT_NE(cat, nullptr);
    SendBoss(kIce, 1000);
    Wait(8.2);  // the boss has chosen its candidates
    // Sold, and the same pooled cat summoned again onto a make slot.
    game->RemoveSlotData(cat->catSlot);
    game->board.objectPoolManager->Despawn(cat);
    Cat* again = game->AddCat(0);
    // The same object in a new stay, so the address alone cannot show that the chosen cat is gone.
    ASSERT_EQ(again, cat);
    game->CatSetSlot(again, game->board.makeSlots.front(), false);
    Wait(0.5);
    EXPECT_FALSE(again->isLock);
    EXPECT_EQ(engine.pools.InUse("Silence"), 0);
}

TEST_F(IceBossTest, ASilencedCatLeavingPlayIsFreedAndItsMarkGoes) {
    Board();
    SendBoss(kIce, 1000);
    Wait(8.6);
    ASSERT_EQ(Silenced(), 1);
    Cat* silenced = CatOn(15)->isLock ? CatOn(15) : CatOn(16);
    game->RemoveSlotData(silenced->catSlot);
    game->board.objectPoolManager->Despawn(silenced);
    EXPECT_FALSE(silenced->isLock);
    EXPECT_EQ(silenced->silenceObj, nullptr);
    // The lock and the pointer clear at once; the mark itself is given a frame to return to its
    // pool.
    Frames(1);
    EXPECT_EQ(engine.pools.InUse("Silence"), 0);
}

TEST_F(IceBossTest, TheStopFlagKeepsTheIceBossFromSilencing) {
    Board();
    Enemy& boss = SendBoss(kIce, 1000);
    Hold();
    // Nine seconds cover the use at 8 s and the silence at 8.5 s.
    Wait(9);
    EXPECT_EQ(Silenced(), 0);
    EXPECT_EQ(boss.moveSpeed, 3);
}

TEST_F(BossTest, TheDarkBossRemovesTheOnlyFieldCatAtGradeOne) {
    MyInfo info = Saved();
    Put(info, 15, 0, 1);
    Open(info);
    ASSERT_NE(CatOn(15), nullptr);
    Enemy& boss = SendBoss(kDark, 1000);
    // The boss stands still from 10 s and the curse lands at 10.5 s. A cat of grade 1 has no lower
    // grade to fall to, so it leaves the field.
    Wait(10.05);
    EXPECT_EQ(boss.moveSpeed, 0);
    EXPECT_NE(CatOn(15), nullptr);
    Wait(0.5);
    EXPECT_EQ(CatOn(15), nullptr);
    Wait(1);
    EXPECT_EQ(boss.moveSpeed, 3);
}

TEST_F(BossTest, TheDarkBossLowersAHigherCatByOneGrade) {
    MyInfo info = Saved();
    Put(info, 15, 0, 3);
    Open(info);
    SendBoss(kDark, 1000);
    Wait(10.6);
    ASSERT_NE(CatOn(15), nullptr);
    EXPECT_EQ(CatOn(15)->Grade(), 2);
}

TEST_F(BossTest, ADarkBossBeatenBeforeItsCurseLowersNoGrade) {
    MyInfo info = Saved();
    Put(info, 15, 0, 3);
    Open(info);
    Enemy& boss = SendBoss(kDark, 1000);
    Wait(10.2);
    ASSERT_EQ(boss.moveSpeed, 0);  // the curse is on its way
    boss.Die();
    // To 10.7 s, past the 10.5 s at which the curse would land.
    Wait(0.5);
    ASSERT_NE(CatOn(15), nullptr);
    EXPECT_EQ(CatOn(15)->Grade(), 3);
}

// Dashes start at 7 s and 14 s at ten times the usual speed of 3, and the first is over by 7.25 s.
// Unlike the fire boss, this one does not stop first.
TEST_F(BossTest, TheLightBossDashesEverySevenSeconds) {
    Open();
    Enemy& boss = SendBoss(kElectric, 1000);
    EXPECT_EQ(boss.enemyImage.image->picture, "Sprite/boss_light");
    Wait(6.95);
    EXPECT_EQ(boss.moveSpeed, 3);
    Wait(0.1);
    EXPECT_EQ(boss.moveSpeed, 30);
    Wait(0.2);
    EXPECT_EQ(boss.moveSpeed, 3);
    Wait(6.8);
    EXPECT_EQ(boss.moveSpeed, 30);
}

TEST_F(BossTest, TheWindBossWalksAtFourAndHasNoSkill) {
    Open();
    Enemy& boss = SendBoss(kWind, 1000);
    EXPECT_EQ(boss.moveSpeed, 4);
    Wait(8.5);
    EXPECT_EQ(boss.moveSpeed, 4);
    // An ordinary wind enemy for comparison: it walks at 3, so the 4 comes with being a boss.
    Enemy& ordinary = Send(0, kWind, 10);
    EXPECT_EQ(ordinary.moveSpeed, 3);
}

TEST_F(BossTest, ABossWithoutAnElementHasNoTimer) {
    Open();
    Enemy& boss = SendBoss(kNoElement, 1000);
    EXPECT_FALSE(boss.skillRoutine);
    EXPECT_EQ(boss.enemyImage.image->picture, "Sprite/boss_none");
}

TEST_F(BossTest, TheSkillTimerEndsWhenTheBossLeaves) {
    MyInfo info = Saved();
    // Grade 1, so a curse that still came would empty the slot.
    Put(info, 15, 0, 1);
    Open(info);
    Enemy& boss = SendBoss(kDark, 1000);
    Wait(5);
    boss.Leave();
    EXPECT_FALSE(boss.skillRoutine);
    // 11 s in all, past the 10.5 s of the curse.
    Wait(6);
    EXPECT_NE(CatOn(15), nullptr);
}

TEST_F(BossTest, ABossDiesWithoutTheOrdinaryKillReward) {
    MyInfo info = Saved();
    info.cash = 0;
    Open(info);
    Enemy& boss = SendBoss(kFire, 100);
    boss.TakeDamage(kIce, 100, 1);
    EXPECT_FALSE(boss.Active());
    EXPECT_EQ(engine.pools.InUse("plusCashText"), 0);
    EXPECT_EQ(engine.pools.InUse("dieEffect"), 1);
    // Time for a reward that arrives late to show up.
    Wait(1);
    EXPECT_EQ(game->myInfo.cash, 0);
}

}  // namespace
}  // namespace ww

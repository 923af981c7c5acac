// The status effects cats put on enemies: slow with its end speed, the stun and its 2.5 s
// window, poison ticks and their restart, the splashes around a hit enemy, the dark instant
// kill and the electric chain along the progress order.
#include <array>
#include <string>

#include "battle/support/enemy_fixture.h"

namespace ww {
namespace {

using StatusTest = EnemyTest;

// The share per tick is a whole-number division: 20 / 3 gives 6, so the three ticks take 18 in all
// and the remainder of 2 is never dealt. That is why the hit points go 100, 94, 88, 82.
TEST_F(StatusTest, PoisonTicksAThirdAtOneTwoAndThreeSecondsShownSmaller) {
    Open();
    Enemy& enemy = Send(0, kNoElement, 100);
    Hold();
    enemy.Poison(20);
    // Stopping 0.05 s before and after the tick pins its moment without depending on the exact
    // frame it lands in.
    Wait(0.95);
    EXPECT_EQ(enemy.curHp, BigInteger(100));
    Wait(0.1);
    EXPECT_EQ(enemy.curHp, BigInteger(94));
    ASSERT_EQ(Numbers().size(), 1u);
    EXPECT_EQ(Numbers()[0]->text, "6");
    EXPECT_EQ(Numbers()[0]->localScale.x, 0.8f);
    Wait(1);
    EXPECT_EQ(enemy.curHp, BigInteger(88));
    Wait(1);
    EXPECT_EQ(enemy.curHp, BigInteger(82));
    // The handle is empty once the third tick is done, and the wait after it would reveal a
    // fourth.
    EXPECT_FALSE(enemy.poisonRoutine);
    Wait(2);
    EXPECT_EQ(enemy.curHp, BigInteger(82));
}

// The new poison counts its seconds from its own start at 1.5 s, so its ticks of 30 / 3 = 10 fall
// at 2.5, 3.5 and 4.5 s: 94, 84, 74, 64.
TEST_F(StatusTest, ASecondPoisonRestartsTheTicksWithItsOwnDamage) {
    Open();
    Enemy& enemy = Send(0, kNoElement, 100);
    Hold();
    enemy.Poison(20);
    Wait(1.5);
    EXPECT_EQ(enemy.curHp, BigInteger(94));
    enemy.Poison(30);
    Wait(0.95);  // 2.45 s: the first poison's tick at 2 s never comes
    EXPECT_EQ(enemy.curHp, BigInteger(94));
    Wait(0.1);
    EXPECT_EQ(enemy.curHp, BigInteger(84));
    Wait(2);
    EXPECT_EQ(enemy.curHp, BigInteger(64));
    Wait(2);
    EXPECT_EQ(enemy.curHp, BigInteger(64));
}

// With 10 hit points and ticks of 5, the second tick at 2 s kills. The long wait afterwards passes
// the time of the third tick, and the cash of 1 shows that the death was paid once.
TEST_F(StatusTest, PoisonOnAPoisonEnemyTicksHalvedAndAKillingTickEndsIt) {
    MyInfo info = Saved();
    info.cash = 0;
    info.dropCash = 1;
    Open(info);
    Enemy& enemy = Send(0, kPoison, 10);
    Hold();
    enemy.Poison(30);  // ticks of 10, halved to 5
    Wait(2.05);
    EXPECT_FALSE(enemy.Active());
    EXPECT_FALSE(enemy.poisonRoutine);
    Wait(2);
    EXPECT_EQ(game->myInfo.cash, 1);
}

TEST_F(StatusTest, AStunHoldsTheEnemyThenIgnoresStunsUntilItsWindowEnds) {
    Open();
    Enemy& enemy = Send(0, kNoElement, 100);
    // The walk is not held here, so the unchanged moveDistance below is the work of the stun
    // alone.
    enemy.Stunn(0.5f);
    EXPECT_FALSE(enemy.moveflag);
    Wait(0.45);
    EXPECT_FALSE(enemy.moveflag);
    EXPECT_EQ(enemy.moveDistance, 0);
    Wait(0.1);
    EXPECT_TRUE(enemy.moveflag);
    enemy.Stunn(1);  // 0.55 s after the first: inside its window
    EXPECT_TRUE(enemy.moveflag);
    Wait(1.9);       // 2.45 s
    enemy.Stunn(1);
    EXPECT_TRUE(enemy.moveflag);
    Wait(0.1);       // 2.55 s: the window is over
    // This one takes hold, which also shows that the refused stuns opened no window of their own:
    // one opened at 0.55 s would still run now.
    enemy.Stunn(0.3f);
    EXPECT_FALSE(enemy.moveflag);
}

// A stun of 3 s outlasts the 2.5 s window and is not cut short by it: the enemy still stands at
// 2.9 s and walks again by 3.1 s, when the routine is gone too.
TEST_F(StatusTest, AStunLongerThanTheWindowEndsWithIt) {
    Open();
    Enemy& enemy = Send(0, kNoElement, 100);
    enemy.Stunn(3);
    Wait(2.9);
    EXPECT_FALSE(enemy.moveflag);
    Wait(0.2);
    EXPECT_TRUE(enemy.moveflag);
    EXPECT_FALSE(enemy.stunRoutine);
}

struct SlowCase {
    bool boss;
    int type;
    float value;
    // Speed while slowed is the base speed times (1 - value): 3 * (1 - 0.4) = 1.8, and 4 * 0.6 =
    // 2.4 for the wind boss.
    float during;
    // The base speed to return to, which is 4 for the wind boss and 3 in the other cases.
    float after;
};

class SlowTest : public EnemyTest, public ::testing::WithParamInterface<SlowCase> {};

TEST_P(SlowTest, SlowsByItsShareAndEndsAtTheBaseSpeed) {
    const SlowCase& c = GetParam();
    Open();
    Enemy& enemy = c.boss ? SendBoss(c.type, 1000) : Send(0, c.type, 1000);
    enemy.Slow(2, c.value);
    EXPECT_FLOAT_EQ(enemy.moveSpeed, c.during);
    // Had it replaced the first slow, a base speed of 3 would drop to 0.3.
    enemy.Slow(2, 0.9f);  // ignored while the first runs
    EXPECT_FLOAT_EQ(enemy.moveSpeed, c.during);
    Wait(1.95);
    EXPECT_FLOAT_EQ(enemy.moveSpeed, c.during);
    Wait(0.1);
    EXPECT_FLOAT_EQ(enemy.moveSpeed, c.after);
    EXPECT_FALSE(enemy.slowRoutine);
}

INSTANTIATE_TEST_SUITE_P(Speeds, SlowTest,
                         ::testing::Values(SlowCase{false, kNoElement, 0.4f, 1.8f, 3},
                                           SlowCase{false, kWind, 0.25f, 2.25f, 3},
                                           SlowCase{true, kWind, 0.4f, 2.4f, 4},
                                           SlowCase{true, kFire, 0.25f, 2.25f, 3}));

TEST_F(StatusTest, EffectsDoNotStartOnAnEnemyOutOfPlay) {
    Open();
    // Taken straight from the pool without being sent, so it is not active and each effect must
    // refuse to start.
    Enemy& enemy = *game->battle.enemies[0];
    enemy.Slow(1, 0.5f);
    enemy.Stunn(1);
    enemy.Poison(30);
    EXPECT_FALSE(enemy.slowRoutine);
    EXPECT_FALSE(enemy.stunRoutine);
    EXPECT_FALSE(enemy.poisonRoutine);
}

// Three enemies close together and one far away, all standing still.
class SplashTest : public EnemyTest {
protected:
    // Call this first in a test, since it opens the scene and fills group. Measured from the first
    // enemy, the others stand 1, about 0.71 and 2.5 away, so a radius of 1.5 takes in the second
    // and third but not the fourth.
    void Line(int type) {
        Open();
        Hold();
        const Vec3 at{0, 2.72f, 0};
        const std::array<Vec3, 4> spots{at, at + Vec3{1, 0, 0}, at + Vec3{-0.5f, 0.5f, 0},
                                        at + Vec3{2.5f, 0, 0}};
        for (int i = 0; i < 4; ++i) {
            group[static_cast<std::size_t>(i)] = &Send(i, type, 100);
            Place(*group[static_cast<std::size_t>(i)], spots[static_cast<std::size_t>(i)]);
        }
    }
    // Hit points in the order of group, so one comparison covers all four. Going through int suits
    // only the small values used here.
    std::vector<int> Hp() const {
        std::vector<int> hp;
        for (Enemy* e : group) hp.push_back(std::stoi(e->curHp.ToString()));
        return hp;
    }
    std::array<Enemy*, 4> group{};
};

TEST_F(SplashTest, SplashHitsTheOthersWithinItsRadiusAsFire) {
    Line(kNoElement);
    // Splash leaves the enemy it starts from at 100, because that one gets its damage from the hit
    // itself.
    group[0]->Splash(20, 1.5f);
    EXPECT_EQ(Hp(), (std::vector<int>{100, 80, 80, 100}));
}

TEST_F(SplashTest, SplashOnFireEnemiesIsHalved) {
    Line(kFire);
    // Splash damage counts as fire, so each neighbour takes 20 / 2 = 10.
    group[0]->Splash(20, 1.5f);
    EXPECT_EQ(Hp(), (std::vector<int>{100, 90, 90, 100}));
}

TEST_F(SplashTest, SplashStunStunsTheHitEnemyTooButOnlyOncePerWindow) {
    Line(kNoElement);
    // The damage skips the enemy that was hit, but the stun includes it.
    group[0]->Splashstun(20, 1.5f, 0.3f);
    EXPECT_EQ(Hp(), (std::vector<int>{100, 80, 80, 100}));
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(group[static_cast<std::size_t>(i)]->moveflag) << i;
    EXPECT_TRUE(group[3]->moveflag);
    Wait(0.4);
    EXPECT_TRUE(group[0]->moveflag);
    // Shapes count when they overlap the circle: the fourth is 1.5 from the second.
    group[1]->Splashstun(20, 1.5f, 0.3f);
    EXPECT_TRUE(group[0]->moveflag);  // still inside its 2.5 s window
    EXPECT_FALSE(group[3]->moveflag);
    // The window blocks only the stun, not the damage: the third enemy is hit a second time and
    // drops to 60, while the second, now the centre, stays at 80.
    EXPECT_EQ(Hp(), (std::vector<int>{80, 80, 60, 80}));
}

TEST_F(SplashTest, PoisonSplashHitsAndReturnsEachOtherEnemyOnce) {
    Line(kPoison);
    const std::vector<Enemy*> reached = group[0]->PoisonSplash(20, 1.5f);
    // The returned list leaves out the enemy that was hit and holds each neighbour once; their 20
    // is halved to 10 on their own element.
    EXPECT_EQ(reached, (std::vector<Enemy*>{group[1], group[2]}));
    EXPECT_EQ(Hp(), (std::vector<int>{100, 90, 90, 100}));
}

TEST_F(SplashTest, NothingAroundMeansOnlyTheHitEnemyIsTouched) {
    Line(kNoElement);
    // The nearest neighbour of the fourth enemy is 1.5 away, beyond a radius of 1.
    EXPECT_TRUE(group[3]->EnemiesWithin(1).empty());
    // An enemy that has left play must no longer be found, though it stood within the radius.
    group[1]->Leave();
    EXPECT_EQ(group[0]->EnemiesWithin(1.5f), (std::vector<Enemy*>{group[2]}));
}

TEST_F(StatusTest, TheDarkKillTakesABossOnlyBelowHalfItsHitPoints) {
    Open();
    Enemy& boss = SendBoss(kNoElement, 1000);
    boss.curHp = 600;
    boss.Dark(999);
    EXPECT_TRUE(boss.Active());
    // Exactly half of 1000 is not below half, so even a draw that is sure to kill leaves the boss
    // standing.
    boss.curHp = 500;
    boss.Dark(999);
    EXPECT_TRUE(boss.Active());
    boss.curHp = 499;
    boss.Dark(-1);  // no draw is below 0
    EXPECT_TRUE(boss.Active());
    boss.Dark(999);
    EXPECT_FALSE(boss.Active());
}

TEST_F(StatusTest, TheDarkKillTakesWithChanceValuePlusOneInAThousand) {
    Open();
    Hold();
    // A fixed seed makes the count the same on every run.
    engine.random.Seed(7);
    int kills = 0;
    for (int i = 0; i < 4000; ++i) {
        Enemy& enemy = Send(0, kNoElement, 1000);
        // Draws run from 0 to 999 and kill up to and including the value, so 70 gives 71 killing
        // draws, or 7.1 %. The tolerance of 0.015 is more than three standard deviations for 4000
        // tries.
        enemy.Dark(70);
        if (!enemy.Active()) ++kills;
        // Frees the pool entry for the next round when the enemy survived.
        enemy.Leave();
    }
    EXPECT_NEAR(kills / 4000.0, 71 / 1000.0, 0.015);
}

// Four enemies along the path, furthest first, `gap` between the third and the fourth.
class ChainTest : public EnemyTest {
protected:
    // The progress values 10, 9, 8, 7 are set by hand to match the positions. Clearing moveflag
    // keeps them fixed, since progress goes on under Hold alone, and the explicit sort is needed
    // because no frame runs before the chain is asked for.
    std::vector<Enemy*> Row(float lastGap) {
        Open();
        Hold();
        std::vector<Enemy*> row;
        const std::array<float, 4> xs{2, 0, -2, -2 - lastGap};
        for (int i = 0; i < 4; ++i) {
            Enemy& e = Send(i, kNoElement, 100);
            Place(e, {xs[static_cast<std::size_t>(i)], 2.72f, 0});
            e.moveDistance = 10.0f - static_cast<float>(i);
            e.moveflag = false;
            row.push_back(&e);
        }
        game->SortEnemies();
        return row;
    }
};

TEST_F(ChainTest, JumpsBackwardsToAtMostCountEnemiesTwoUnitsApart) {
    const std::vector<Enemy*> row = Row(2);
    Cat& cat = LooseCat(16);
    cat.damage = 10;
    // The enemy in front, row[0], is just as close but is not taken, because the chain only goes
    // to enemies behind the one hit.
    EXPECT_EQ(game->Electric(&cat, row[1], 2), (std::vector<Enemy*>{row[2], row[3]}));
    EXPECT_EQ(row[2]->curHp, BigInteger(90));
    EXPECT_EQ(row[3]->curHp, BigInteger(90));
    EXPECT_EQ(row[1]->curHp, BigInteger(100));  // the hit itself is the projectile's
    // Here the count ends the chain: row[2] would be in reach of row[1].
    EXPECT_EQ(game->Electric(&cat, row[0], 1), (std::vector<Enemy*>{row[1]}));
}

TEST_F(ChainTest, StopsAtAGapOfThreeOrMore) {
    const std::vector<Enemy*> row = Row(3.5f);
    Cat& cat = LooseCat(16);
    cat.damage = 10;
    // A count of 2 has room for the fourth enemy, so only the gap of 3.5 keeps it out.
    EXPECT_EQ(game->Electric(&cat, row[1], 2), (std::vector<Enemy*>{row[2]}));
    EXPECT_EQ(row[3]->curHp, BigInteger(100));
}

TEST_F(ChainTest, AnEnemyMissingFromTheOrderChainsNothing) {
    const std::vector<Enemy*> row = Row(2);
    Cat& cat = LooseCat(16);
    // Sent after Row sorted the enemies and with no frame in between, so it is in play but not yet
    // in the progress order.
    Enemy& late = Send(5, kNoElement, 100);
    EXPECT_TRUE(game->Electric(&cat, &late, 3).empty());
    EXPECT_TRUE(game->Electric(&cat, row[3], 3).empty());  // nobody behind the last
}

}  // namespace
}  // namespace ww

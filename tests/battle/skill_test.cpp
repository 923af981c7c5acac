#include "battle/support/cat_fixture.h"

namespace ww {
namespace {

// Hits by hand from a cat off the board; nobody walks, so positions stay where tests put them,
// while stuns, slows and poison run as in play.
class SkillTest : public CatFightTest {
protected:
    Cat& Hitter(int card) {
        if (!game) Open();
        Hold();
        Cat& cat = LooseCat(card);
        // The card's skill values and damage, as a summon gives them.
        game->SetStandardDamage(cat);
        cat.ApplyGradeDamage();
        cat.SetWorldPosition(kCatAt);
        return cat;
    }
    // An enemy at `at`, free to be stunned (its walk is held by the pause alone).
    Enemy& At(int index, Vec3 at, const BigInteger& hp = 1'000'000, int type = 0) {
        Enemy& enemy = Send(index, type, hp);
        Place(enemy, at);
        return enemy;
    }
    static void Hit(Cat& cat, Enemy& enemy) { enemy.TakeDamage(&cat, cat.damage); }
    // The enemies of the progress order refreshed, as every frame does.
    void Sorted() { game->SortEnemies(); }
};

constexpr Vec3 kSpot{0, 1.5f, 0};

TEST_F(SkillTest, FireSplashesTheEnemiesAroundTheOneItHits) {
    const struct {
        int enemyType;
        int dealt;  // to every enemy in the splash and to the one hit
    } cases[] = {{kNoElement, 20}, {kFire, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.enemyType);
        Cat& cat = Hitter(0);  // damage 20, radius 1.5
        Enemy& hit = At(0, kSpot, 100, c.enemyType);
        Enemy& near = At(1, kSpot + Vec3{1.2f, 0, 0}, 100, c.enemyType);
        Enemy& nearToo = At(2, kSpot + Vec3{0, -1.2f, 0}, 100, c.enemyType);
        Enemy& far = At(3, kSpot + Vec3{2.5f, 0, 0}, 100, c.enemyType);
        Hit(cat, hit);
        for (Enemy* enemy : {&hit, &near, &nearToo}) EXPECT_EQ(Lost(*enemy), c.dealt);
        EXPECT_EQ(far.curHp, 100);
        // Nobody was stunned by a normal fire cat.
        EXPECT_TRUE(hit.moveflag && near.moveflag);
        scene.Close();
        game = nullptr;
    }
}

TEST_F(SkillTest, EpicFireStunsEveryoneInTheSplashOnceInAWindow) {
    Cat& cat = Hitter(2);  // radius 2.3, stun 0.3 s
    Enemy& hit = At(0, kSpot);
    Enemy& near = At(1, kSpot + Vec3{2, 0, 0});
    Hit(cat, hit);
    EXPECT_FALSE(hit.moveflag);
    EXPECT_FALSE(near.moveflag);
    EXPECT_EQ(Lost(hit), cat.damage);
    EXPECT_EQ(Lost(near), cat.damage);
    Wait(0.35);
    EXPECT_TRUE(hit.moveflag);
    // Within 2.5 s of the first stun another splash does not stun again.
    Wait(1);
    Hit(cat, hit);
    EXPECT_TRUE(hit.moveflag);
    EXPECT_TRUE(near.moveflag);
    Wait(1.2);
    Hit(cat, hit);
    EXPECT_FALSE(hit.moveflag);
}

TEST_F(SkillTest, PoisonTicksAndTheEpicOnesSpreadIt) {
    const struct {
        int card;
        bool spreads;
    } cases[] = {{4, false}, {5, false}, {6, true}, {7, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.card);
        Cat& cat = Hitter(c.card);
        cat.damage = 30;
        Enemy& hit = At(0, kSpot);
        Enemy& near = At(1, kSpot + Vec3{1.5f, 0, 0});
        Hit(cat, hit);
        EXPECT_EQ(Lost(hit), 30);
        EXPECT_EQ(Lost(near), c.spreads ? 30 : 0);  // the splash lands at once
        Wait(1.05);
        EXPECT_EQ(Lost(hit), 40);  // a first tick of 30 ÷ 3
        EXPECT_EQ(Lost(near), c.spreads ? 40 : 0);
        Wait(2);
        EXPECT_EQ(Lost(hit), 60);
        EXPECT_EQ(Lost(near), c.spreads ? 60 : 0);
        scene.Close();
        game = nullptr;
    }
}

TEST_F(SkillTest, IceFreezesAndTheEpicOnesSlowWhenItThaws) {
    const struct {
        int card;
        double freeze;
        float slowSpeed;  // while slowed; 3 means no slow
        double slowFor;
    } cases[] = {
        {8, 0.5, 3, 0},
        {9, 0.65, 3, 0},
        {10, 0.8, 3 * 0.75f, 1},
        {11, 1, 3 * 0.6f, 2},  // stands 1 s, walks at 60 % for 2 s
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.card);
        Cat& cat = Hitter(c.card);
        Enemy& enemy = At(0, kSpot);
        Hit(cat, enemy);
        Wait(c.freeze - 0.05);
        EXPECT_FALSE(enemy.moveflag);
        EXPECT_FLOAT_EQ(enemy.moveSpeed, 3);
        Wait(0.1);
        EXPECT_TRUE(enemy.moveflag);
        EXPECT_FLOAT_EQ(enemy.moveSpeed, c.slowSpeed);
        Wait(c.slowFor);
        EXPECT_FLOAT_EQ(enemy.moveSpeed, 3);
        scene.Close();
        game = nullptr;
    }
}

TEST_F(SkillTest, OnlyEpicAndLegendWindCatsHitTwice) {
    const struct {
        int card;
        float chance;  // skillValue2, out of 1000
        int least;
        int most;      // second hits of 400
    } cases[] = {
        {12, 1000, 0, 0},  // the normal and rare ones never do, whatever the value
        {13, 1000, 0, 0},
        {14, 0, 0, 0},
        {14, 100, 20, 60},  // about one in ten
        {15, 1000, 400, 400},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "card " << c.card << " chance " << c.chance);
        Cat& cat = Hitter(c.card);
        engine.random.Seed(20261224);
        cat.skillValue2 = c.chance;
        cat.damage = 1;
        Enemy& enemy = At(0, kSpot);
        for (int i = 0; i < 400; ++i) Hit(cat, enemy);
        EXPECT_EQ(Lost(enemy), 400);
        Wait(0.25);
        const int second = static_cast<int>(Lost(enemy).ToFloat()) - 400;
        EXPECT_GE(second, c.least);
        EXPECT_LE(second, c.most);
        scene.Close();
        game = nullptr;
    }
}

TEST_F(SkillTest, TheSecondHitComesAFifthOfASecondLaterWithTheDamageOfThen) {
    Cat& cat = Hitter(15);
    cat.skillValue2 = 1000;
    cat.damage = 10;
    Enemy& enemy = At(0, kSpot);
    Hit(cat, enemy);
    cat.damage = 25;
    Wait(0.15);
    EXPECT_EQ(Lost(enemy), 10);
    Wait(0.1);
    EXPECT_EQ(Lost(enemy), 35);
}

TEST_F(SkillTest, ASecondHitOnAnEnemyTheFirstHitKilledLandsOnNothing) {
    // Killed and gone, or killed and the same pool entry sent in again as the next enemy.
    for (bool comesBack : {false, true}) {
        SCOPED_TRACE(comesBack);
        Cat& cat = Hitter(15);
        cat.skillValue2 = 1000;  // every hit has its second
        cat.damage = 10;
        Enemy& enemy = At(0, kSpot, 10);
        Hit(cat, enemy);
        ASSERT_FALSE(enemy.Active());
        EXPECT_EQ(enemy.curHp, 0);
        const std::size_t numbers = Numbers().size();
        EXPECT_EQ(numbers, 1u);
        if (comesBack) At(0, kSpot, 100);
        Wait(0.25);
        EXPECT_EQ(Numbers().size(), numbers);
        EXPECT_EQ(enemy.curHp, comesBack ? 100 : 0);
        EXPECT_EQ(engine.pools.InUse("windEffect"), 0);  // no second gust either
        scene.Close();
        game = nullptr;
    }
}

TEST_F(SkillTest, AnIceSlowDueAtTheThawSkipsAnEnemyBackFromThePool) {
    Cat& cat = Hitter(11);  // stands 1 s, then walks at 60 % for 2 s
    Enemy& enemy = At(0, kSpot);
    Hit(cat, enemy);
    Wait(0.5);
    enemy.Die();
    At(0, kSpot);
    Wait(0.6);
    EXPECT_TRUE(enemy.Active());
    EXPECT_FLOAT_EQ(enemy.moveSpeed, 3);
    EXPECT_FALSE(enemy.slowRoutine);
}

TEST_F(SkillTest, FollowingEffectsEndWithTheirEnemyEvenIfItComesBackAtOnce) {
    const struct {
        int card;
        const char* effect;
    } cases[] = {{4, "poisonEffect"}, {12, "windEffect"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.effect);
        Cat& cat = Hitter(c.card);
        Enemy& enemy = At(0, kSpot);
        Hit(cat, enemy);
        Frames(1);
        ASSERT_EQ(engine.pools.InUse(c.effect), 1);
        enemy.Leave();
        At(0, kSpot + Vec3{2, 0, 0});
        Frames(1);
        EXPECT_EQ(engine.pools.InUse(c.effect), 0);
        scene.Close();
        game = nullptr;
    }
}

TEST_F(SkillTest, LightningJumpsBackAlongThePathWhileTheGapsAreShort) {
    const struct {
        float lastGap;  // between the third and the fourth enemy
        bool fourthChained;
    } cases[] = {{2, true}, {3.5f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lastGap);
        Cat& cat = Hitter(16);  // chains to 2 more
        Enemy* line[4] = {
            &At(0, kSpot), &At(1, kSpot + Vec3{-2, 0, 0}), &At(2, kSpot + Vec3{-4, 0, 0}),
            &At(3, kSpot + Vec3{-4 - c.lastGap, 0, 0})};
        for (int i = 0; i < 4; ++i) line[i]->moveDistance = 10.0f - static_cast<float>(i);
        Sorted();
        Hit(cat, *line[1]);
        EXPECT_EQ(line[0]->curHp, line[0]->maxHp);
        EXPECT_EQ(Lost(*line[1]), cat.damage);
        EXPECT_EQ(Lost(*line[2]), cat.damage);
        EXPECT_EQ(Lost(*line[3]), c.fourthChained ? cat.damage : 0);
        scene.Close();
        game = nullptr;
    }
}

TEST_F(SkillTest, EpicLightningStunsTheHitEnemyAndTheChain) {
    Cat& cat = Hitter(18);  // 4 more, stun 0.6 s
    Enemy& ahead = At(0, kSpot + Vec3{2, 0, 0});
    Enemy& hit = At(1, kSpot);
    Enemy& behind = At(2, kSpot + Vec3{-2, 0, 0});
    ahead.moveDistance = 3;
    hit.moveDistance = 2;
    behind.moveDistance = 1;
    Sorted();
    Hit(cat, hit);
    EXPECT_TRUE(ahead.moveflag);
    EXPECT_FALSE(hit.moveflag);
    EXPECT_FALSE(behind.moveflag);
    EXPECT_EQ(Lost(behind), cat.damage);
    Wait(0.65);
    EXPECT_TRUE(hit.moveflag && behind.moveflag);
    // Not yet in the progress order (sent in this frame): no chain, but the stun still holds.
    Enemy& late = At(3, kSpot + Vec3{-1, 0, 0});
    late.moveDistance = 5;
    Hit(cat, late);
    EXPECT_FALSE(late.moveflag);
    EXPECT_EQ(Lost(late), cat.damage);
}

TEST_F(SkillTest, DarkFellsAnOrdinaryEnemyAndPaysForItOnce) {
    Cat& cat = Hitter(20);
    cat.skillValue = 999;  // every draw kills
    Enemy& enemy = At(0, kSpot, 1000);
    const int cash = game->myInfo.cash;
    Hit(cat, enemy);
    EXPECT_FALSE(enemy.Active());
    EXPECT_EQ(engine.pools.InUse("plusCashText"), 1);
    Wait(3);
    EXPECT_EQ(game->myInfo.cash, cash + game->myInfo.dropCash);
}

TEST_F(SkillTest, DarkFellsABossOnlyBelowHalfItsHitPoints) {
    const struct {
        int hpLeft;  // of 1000
        bool falls;
    } cases[] = {{600, false}, {501, false}, {499, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hpLeft);
        Cat& cat = Hitter(20);
        cat.skillValue = 999;
        cat.damage = 1;
        Enemy& boss = SendBoss(0, 1000);
        boss.curHp = c.hpLeft;
        Hit(cat, boss);
        EXPECT_EQ(boss.Active(), !c.falls);
        scene.Close();
        game = nullptr;
    }
}

TEST_F(SkillTest, EpicAndLegendDarkCatsSlowWhatSurvives) {
    const struct {
        int card;
        float slowSpeed;
        double slowFor;
    } cases[] = {{21, 3, 0}, {22, 3 * 0.75f, 1}, {23, 3 * 0.6f, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.card);
        Cat& cat = Hitter(c.card);
        cat.skillValue = -1;  // no instant kill
        Enemy& enemy = At(0, kSpot);
        Hit(cat, enemy);
        EXPECT_TRUE(enemy.Active());
        EXPECT_FLOAT_EQ(enemy.moveSpeed, c.slowSpeed);
        Wait(c.slowFor + 0.05);
        EXPECT_FLOAT_EQ(enemy.moveSpeed, 3);
        scene.Close();
        game = nullptr;
    }
}

TEST_F(SkillTest, EverySkillShowsItsEffectAtTheEnemy) {
    const struct {
        int card;
        const char* effect;
    } cases[] = {{1, "fireEffect"},     {5, "poisonEffect"}, {9, "iceEffect"},
                 {13, "windEffect"},    {17, "lightEffect"}, {21, "darkEffect"}};
    Open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.effect);
        Cat& cat = Hitter(c.card);
        if (c.card == 21) cat.skillValue = -1;  // no instant kill
        Enemy& enemy = At(0, kSpot);
        const int before = engine.pools.InUse(c.effect);
        Hit(cat, enemy);
        EXPECT_EQ(engine.pools.InUse(c.effect), before + 1);
        enemy.Leave();
        Wait(1);
    }
}

}  // namespace
}  // namespace ww

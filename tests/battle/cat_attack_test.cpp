/*
 * Times a fielded cat's attacks and follows its shots to the enemy they were fired at. The timing
 * tests start the attack sequence anew, then count frames until the cat's picture leaves its
 * resting sprite; the sequence takes its delay, halved by the boost, when it starts. The shot
 * tests mostly set the target by hand and call Attack() directly, then read hit points, active
 * bullets and recorded sounds. The sound record is emptied before the stretch that is counted.
 */
#include <cmath>

#include "battle/support/cat_fixture.h"

namespace ww {
namespace {

class CatAttackTest : public CatFightTest {
protected:
    // Frames from now until the cat strikes its attack pose, or -1 within `limit` frames.
    int FramesToPose(Cat& cat, int limit = 400) {
        // A cat already in its pose ends the count at frame 1, so callers let the pose pass first.
        for (int frame = 1; frame <= limit; ++frame) {
            Frames(1);
            if (cat.picture != cat.makeSprite) return frame;
        }
        return -1;
    }
    // Puts the cat back on its field slot so that its attack sequence starts now.
    void Replace(Cat& cat) {
        cat.SetMakeSlot();
        cat.SetFieldSlot();
        cat.SetWorldPosition(kCatAt);
    }
};

// Frames of 1/60 s: the first frame whose time reaches the delay.
int FramesFor(double seconds) { return static_cast<int>(std::ceil(seconds * 60)); }

// Card 12 needs 1 / 1.045 = 0.957 s, which is 57.4 frames, so the pose comes on frame 58; with the
// boost 28.7 gives 29.
TEST_F(CatAttackTest, TheFirstAttackComesOneFullDelayAfterTheCatIsPlaced) {
    const struct {
        int card;
        bool boost;
        double delay;
    } cases[] = {
        {12, false, 1 / (0.95 + 0.095)},  // wind cats add their skill value to the rate
        {12, true, 0.5 / (0.95 + 0.095)},
        {4, false, 1 / 0.7},
        {4, true, 0.5 / 0.7},
        {15, false, 1 / (1.4 + 0.14)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "card " << c.card << " boost " << c.boost);
        Cat& cat = FieldCat(c.card);
        Standing(0, kCatAt + Vec3{0, 1.5f, 0});
        // Set before the cat is replaced, because the delay is fixed when the sequence starts.
        game->bonus.speedBoost = c.boost;
        Replace(cat);
        EXPECT_EQ(FramesToPose(cat), FramesFor(c.delay));
        // And the same again from the start of the pose to the next one.
        Wait(0.3);
        // The 0.3 s wait has used 18 frames of the delay, so they are added back: 40 + 18 = 58 for
        // card 12.
        EXPECT_EQ(FramesToPose(cat) + FramesFor(0.3), FramesFor(c.delay));
        scene.Close();
    }
}

TEST_F(CatAttackTest, TheSpeedBoostCountsFromTheNextRestart) {
    Cat& cat = FieldCat(12);
    Standing(0, kCatAt + Vec3{0, 1.5f, 0});
    const double delay = 1 / (0.95 + 0.095);
    Replace(cat);
    // Switched on after the sequence began, so the 58 frames must stand.
    game->bonus.speedBoost = true;
    // A sequence begun before the boost keeps its delay, attack after attack.
    EXPECT_EQ(FramesToPose(cat), FramesFor(delay));
    Wait(0.3);
    EXPECT_EQ(FramesToPose(cat) + FramesFor(0.3), FramesFor(delay));
    Wait(0.3);
    // Only now does the boost count, and the delay falls to 29 frames.
    cat.RestartAttack();
    EXPECT_EQ(FramesToPose(cat), FramesFor(delay / 2));
    // Turning the boost off changes nothing until the sequence starts over.
    game->bonus.speedBoost = false;
    Wait(0.3);
    EXPECT_EQ(FramesToPose(cat) + FramesFor(0.3), FramesFor(delay / 2));
    Wait(0.3);
    cat.RestartAttack();
    EXPECT_EQ(FramesToPose(cat), FramesFor(delay));
}

TEST_F(CatAttackTest, RestartingTouchesOnlyARunningSequence) {
    Cat& cat = FieldCat(12);
    // Moving to a make slot ends the sequence; the restart must not bring one up there.
    game->CatSetSlot(&cat, game->board.makeSlots.front(), false);
    cat.RestartAttack();
    EXPECT_FALSE(engine.sequences.IsRunning(cat.attackRoutine));
}

TEST_F(CatAttackTest, NoAttackWithoutAnEnemyInRangeOrWhileTheGameIsPaused) {
    Cat& cat = FieldCat(12);
    // Five units away, outside the 3.8 range of card 12.
    Enemy& far = Standing(0, kCatAt + Vec3{0, -5, 0});
    Replace(cat);
    // 150 frames are 2.5 s, room for two full delays of 58 frames.
    EXPECT_EQ(FramesToPose(cat, 150), -1);
    Place(far, kCatAt + Vec3{0, 1.5f, 0});
    Hold();
    EXPECT_EQ(FramesToPose(cat, 150), -1);
    Release();
    EXPECT_NE(FramesToPose(cat, 70), -1);
}

TEST_F(CatAttackTest, WithEveryShotInTheAirTheNextIsLost) {
    Cat& cat = FieldCat(12);
    ASSERT_EQ(cat.bullets.size(), static_cast<std::size_t>(Cat::kBulletCount));
    Enemy& enemy = Standing(0, kCatAt + Vec3{0, 3.5f, 0});
    Frames(1);
    ASSERT_EQ(cat.target.Get(), &enemy);
    Sounds();
    // Runs kBulletCount + 1 times: the last call finds no free bullet and neither fires nor
    // sounds.
    for (int shot = 0; shot <= Cat::kBulletCount; ++shot) cat.Attack();
    EXPECT_EQ(ActiveBullets(cat), Cat::kBulletCount);
    EXPECT_EQ(Count(Sounds(), "Attack"), Cat::kBulletCount);
    Wait(0.5);
    EXPECT_EQ(ActiveBullets(cat), 0);
    EXPECT_EQ(Count(Sounds(), "Wind"), Cat::kBulletCount);
    EXPECT_EQ(Lost(enemy), cat.damage * Cat::kBulletCount);
}

TEST_F(CatAttackTest, AShotWithoutATargetIsNeverFired) {
    Cat& cat = FieldCat(12);
    Sounds();
    cat.Attack();
    EXPECT_EQ(ActiveBullets(cat), 0);
    EXPECT_EQ(Count(Sounds(), "Attack"), 0);
}

TEST_F(CatAttackTest, AShotFliesThroughOtherEnemiesToItsOwn) {
    Cat& cat = FieldCat(12);  // range 3.8
    Hold();  // nobody walks, and shots still fly
    Enemy& between = Standing(0, kCatAt + Vec3{1.5f, 0, 0});
    Enemy& aimed = Standing(1, kCatAt + Vec3{3, 0, 0});
    // Set by hand, since the cat's own choice would be the nearer enemy.
    cat.target = StayRef<Enemy>(&aimed);
    cat.Attack();
    const Vec3 start = cat.bullets.front()->WorldPosition();
    EXPECT_NEAR(start.x, cat.LocalToWorld(cat.shotPos).x, 1e-5);
    Wait(0.5);
    EXPECT_EQ(between.curHp, between.maxHp);
    EXPECT_EQ(Lost(aimed), cat.damage);
    EXPECT_EQ(ActiveBullets(cat), 0);
}

TEST_F(CatAttackTest, AShotWhoseEnemyIsGoneVanishesWithoutHarm) {
    Cat& cat = FieldCat(12);
    Hold();
    Enemy& aimed = Standing(0, kCatAt + Vec3{3.5f, 0, 0});
    // Stands 0.1 from the aimed enemy, to catch a shot that flies on to the old spot.
    Enemy& bystander = Standing(1, kCatAt + Vec3{3.5f, 0.1f, 0});
    cat.target = StayRef<Enemy>(&aimed);
    cat.Attack();
    Frames(2);
    ASSERT_EQ(ActiveBullets(cat), 1);
    aimed.Leave();
    Sounds();
    Frames(1);
    EXPECT_EQ(ActiveBullets(cat), 0);
    Wait(0.5);
    EXPECT_EQ(bystander.curHp, bystander.maxHp);
    EXPECT_EQ(Count(Sounds(), "Wind"), 0);
}

TEST_F(CatAttackTest, AShotWhoseEnemyComesBackAsAnotherOnTheWayVanishesToo) {
    Cat& cat = FieldCat(12);
    Hold();
    Enemy& aimed = Standing(0, kCatAt + Vec3{3.5f, 0, 0});
    cat.target = StayRef<Enemy>(&aimed);
    cat.Attack();
    Frames(2);
    ASSERT_EQ(ActiveBullets(cat), 1);
    // Gone, and the same pool entry sent in again right away, elsewhere.
    aimed.Leave();
    Enemy& next = Standing(0, kCatAt + Vec3{0, 2, 0});
    // The address is the same, so a pointer comparison could not tell the two enemies apart; the
    // shot has to know which stay it was fired at.
    ASSERT_EQ(&next, &aimed);
    Frames(1);
    EXPECT_EQ(ActiveBullets(cat), 0);
    Wait(0.5);
    EXPECT_EQ(next.curHp, next.maxHp);
}

TEST_F(CatAttackTest, EveryElementHitsWithItsOwnSoundAndLegendsWithTheirSecond) {
    const struct {
        int card;
        const char* sound;
    } cases[] = {
        {0, "Fire"},      {3, "Fire2"},      {4, "Poison"}, {7, "Poison2"},
        {8, "Ice"},       {11, "Ice2"},      {13, "Wind"},  {15, "Wind2"},
        {17, "Electric"}, {19, "Electric2"}, {22, "Dark"},  {23, "Dark2"},
    };
    Open();
    Hold();
    int index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sound);
        // A fresh enemy each time: the dark cats may fell theirs at once.
        Enemy& enemy = Standing(index++, kCatAt + Vec3{2, 0, 0}, BigInteger::Pow(10, 30));
        Cat& cat = LooseCat(c.card);
        cat.SetWorldPosition(kCatAt);
        cat.target = StayRef<Enemy>(&enemy);
        cat.Attack();
        // Drops the firing sound, leaving just the sound of the hit.
        Sounds();
        Wait(0.3);
        const std::vector<std::string> played = Sounds();
        // Each case checks all twelve names, so a legend that also played its element's plain
        // sound would fail.
        for (const auto& other : cases)
            EXPECT_EQ(Count(played, other.sound), other.sound == std::string(c.sound) ? 1 : 0)
                << other.sound;
        game->board.objectPoolManager->Despawn(&cat);
        enemy.Leave();
    }
}

TEST_F(CatAttackTest, ALeavingCatTakesItsShotsWithIt) {
    Cat& cat = FieldCat(12);
    Hold();
    Enemy& enemy = Standing(0, kCatAt + Vec3{3.5f, 0, 0});
    cat.target = StayRef<Enemy>(&enemy);
    cat.Attack();
    Frames(1);
    // No frame passes before the check: despawning the cat has to clear its shots at once.
    game->board.objectPoolManager->Despawn(&cat);
    EXPECT_EQ(ActiveBullets(cat), 0);
    Wait(0.5);
    EXPECT_EQ(enemy.curHp, enemy.maxHp);
}

}  // namespace
}  // namespace ww

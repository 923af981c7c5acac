#include <cmath>

#include "battle/support/cat_fixture.h"

namespace ww {
namespace {

using CatTargetingTest = CatFightTest;

TEST_F(CatTargetingTest, OfTwoAtTheSameDistanceTheOneListedFirstIsChosen) {
    Cat& cat = FieldCat(0);  // range 2.5
    Enemy& first = Standing(0, kCatAt + Vec3{-1, 0, 0});
    Enemy& second = Standing(1, kCatAt + Vec3{1, 0, 0});
    EXPECT_EQ(cat.GetCloseEnemy(), &first);
    Place(first, kCatAt + Vec3{0, 1, 0});
    Place(second, kCatAt + Vec3{0, -1, 0});
    EXPECT_EQ(cat.GetCloseEnemy(), &first);
    // Strictly nearer wins.
    Place(second, kCatAt + Vec3{0, -0.75f, 0});
    EXPECT_EQ(cat.GetCloseEnemy(), &second);
}

TEST_F(CatTargetingTest, NothingOutsideTheRangeOrTenUnitsAwayIsChosen) {
    Cat& cat = FieldCat(0);
    Enemy& enemy = Standing(0, kCatAt + Vec3{2.5f + Enemy::kRadius + 0.05f, 0, 0});
    // The range counts an enemy whose shape reaches into the circle.
    EXPECT_EQ(cat.GetCloseEnemy(), nullptr);
    Place(enemy, kCatAt + Vec3{2.5f + Enemy::kRadius - 0.05f, 0, 0});
    EXPECT_EQ(cat.GetCloseEnemy(), &enemy);
    // However wide the range, ten units (a squared distance of 100) is too far.
    cat.range = 50;
    Place(enemy, kCatAt + Vec3{0, -10, 0});
    EXPECT_EQ(cat.GetCloseEnemy(), nullptr);
    Place(enemy, kCatAt + Vec3{0, -9.9f, 0});
    EXPECT_EQ(cat.GetCloseEnemy(), &enemy);
    // A damaged card's range finds nothing rather than everything.
    cat.range = -1;
    EXPECT_EQ(cat.GetCloseEnemy(), nullptr);
    cat.range = std::nanf("");
    EXPECT_EQ(cat.GetCloseEnemy(), nullptr);
}

TEST_F(CatTargetingTest, ATargetIsKeptUpToHalfAUnitPastTheRange) {
    const struct {
        float past;         // how far beyond the range the target moves
        bool otherInRange;  // another enemy stands close to the cat
        int expected;       // 0 the old target, 1 the other enemy, -1 none
    } cases[] = {
        {0.4f, true, 0},
        {0.4f, false, 0},
        {0.6f, true, 1},
        {0.6f, false, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "past " << c.past << " other " << c.otherInRange);
        Cat& cat = FieldCat(0);
        Enemy& old = Standing(0, kCatAt + Vec3{0, 2, 0});
        Frames(1);
        ASSERT_EQ(cat.target.Get(), &old);
        Enemy* other = c.otherInRange ? &Standing(1, kCatAt + Vec3{1, 0, 0}) : nullptr;
        Place(old, kCatAt + Vec3{0, cat.range + c.past, 0});
        Frames(1);
        Enemy* const expected[] = {nullptr, &old, other};
        EXPECT_EQ(cat.target.Get(), expected[c.expected + 1]);
        EXPECT_EQ(cat.aimObj->Shown(), c.expected != -1);
        scene.Close();
    }
}

TEST_F(CatTargetingTest, ATargetThatLeavesThePathIsReplacedByTheNearest) {
    Cat& cat = FieldCat(0);
    Enemy& first = Standing(0, kCatAt + Vec3{1, 0, 0});
    Enemy& second = Standing(1, kCatAt + Vec3{0, 2, 0});
    Frames(1);
    ASSERT_EQ(cat.target.Get(), &first);
    first.Leave();
    Frames(1);
    EXPECT_EQ(cat.target.Get(), &second);
}

TEST_F(CatTargetingTest, ATargetThatComesBackAsAnotherEnemyIsLetGo) {
    Cat& cat = FieldCat(0);
    Enemy& first = Standing(0, kCatAt + Vec3{0, 1, 0});
    Enemy& second = Standing(1, kCatAt + Vec3{0, -(cat.range - 0.5f), 0});
    Frames(2);
    ASSERT_EQ(cat.target.Get(), &first);
    // Killed, and its pool entry back as the next enemy just outside the range: still close
    // enough to be kept, were it the same enemy.
    first.Die();
    Standing(0, kCatAt + Vec3{0, cat.range + 0.3f, 0});
    Frames(1);
    EXPECT_EQ(cat.target.Get(), &second);
}

TEST_F(CatTargetingTest, TheMarkerTurnsTowardTheTarget) {
    Cat& cat = FieldCat(0);
    EXPECT_FALSE(cat.aimObj->Shown());
    Enemy& enemy = Standing(0, kCatAt + Vec3{0, 2, 0});
    Frames(2);
    EXPECT_TRUE(cat.aimObj->Shown());
    EXPECT_NEAR(cat.angle, 90, 1e-3);
    // The cat sways on guard; the marker points the world's way all the same, give or take the
    // sway of the frame since it was turned.
    EXPECT_NEAR(cat.aimObj->WorldRotationDeg(), 90, 0.5);
    Place(enemy, kCatAt + Vec3{-1, -1, 0});
    Frames(1);
    EXPECT_NEAR(cat.angle, -135, 1e-3);
    EXPECT_NEAR(cat.aimObj->WorldRotationDeg(), -135, 0.5);
    EXPECT_FLOAT_EQ(cat.dir.x, -1);
    EXPECT_FLOAT_EQ(cat.dir.y, -1);
}

TEST_F(CatTargetingTest, ASilencedCatKeepsItsTargetButNeitherAimsNorAttacks) {
    Cat& cat = FieldCat(12);  // the normal wind cat: an attack a second
    Enemy& enemy = Standing(0, kCatAt + Vec3{0, 2, 0});
    Frames(2);
    ASSERT_EQ(cat.target.Get(), &enemy);
    cat.isLock = true;
    Sounds();
    Place(enemy, kCatAt + Vec3{2, 0, 0});
    Wait(3);
    EXPECT_EQ(cat.target.Get(), &enemy);
    EXPECT_NEAR(cat.angle, 90, 1e-3);
    EXPECT_EQ(Count(Sounds(), "Attack"), 0);
    EXPECT_EQ(cat.picture, cat.makeSprite);
    EXPECT_EQ(enemy.curHp, enemy.maxHp);
    // Released, it aims and fights again.
    cat.isLock = false;
    Wait(1.5);
    EXPECT_NEAR(cat.angle, 0, 1e-3);
    EXPECT_GE(Count(Sounds(), "Attack"), 1);
}

TEST_F(CatTargetingTest, OnAMakeSlotACatForgetsItsTargetAndStopsAttacking) {
    Cat& cat = FieldCat(12);
    Standing(0, kCatAt + Vec3{0, 2, 0});
    Frames(2);
    ASSERT_NE(cat.target.Get(), nullptr);
    ASSERT_TRUE(engine.sequences.IsRunning(cat.attackRoutine));
    game->CatSetSlot(&cat, game->board.makeSlots.front(), false);
    EXPECT_EQ(cat.target.Get(), nullptr);
    EXPECT_FALSE(cat.aimObj->Shown());
    EXPECT_FALSE(engine.sequences.IsRunning(cat.attackRoutine));
    EXPECT_FALSE(cat.AnimationOn());
    // Beside the path again, it starts over.
    Sounds();
    game->CatSetSlot(&cat, game->board.fieldSlots.front(), false);
    EXPECT_TRUE(engine.sequences.IsRunning(cat.attackRoutine));
    cat.SetWorldPosition(kCatAt);
    Wait(1.5);
    EXPECT_GE(Count(Sounds(), "Attack"), 1);
}

}  // namespace
}  // namespace ww

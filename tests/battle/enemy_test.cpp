// An enemy's life: appearing at the path's start, walking it, taking hits with the halving
// on its own element, its bar and numbers, dying once with its reward, and leaving play.
#include <cmath>

#include "battle/support/enemy_fixture.h"
#include "platform/image.h"

namespace ww {
namespace {

using EnemyLifeTest = EnemyTest;

// Tests rely on this layout: entries 0 to 19 are ordinary enemies with id 0, and the boss with id
// 1 is the last entry, at index 20.
TEST_F(EnemyLifeTest, PoolHoldsTwentyOrdinaryEnemiesAndTheBossAllResting) {
    Open();
    ASSERT_EQ(game->battle.enemies.size(), 21u);
    for (std::size_t i = 0; i < game->battle.enemies.size(); ++i) {
        EXPECT_EQ(game->battle.enemies[i]->id, i == 20 ? 1 : 0) << i;
        EXPECT_FALSE(game->battle.enemies[i]->Active()) << i;
    }
}

TEST_F(EnemyLifeTest, AppearsAtTheFirstWaypointWithFullHitPointsAndTheStageElement) {
    Open();
    Enemy& enemy = Send(0, kIce, 20);
    EXPECT_TRUE(enemy.Active());
    EXPECT_EQ(enemy.type, kIce);
    EXPECT_EQ(enemy.curHp, BigInteger(20));
    EXPECT_EQ(enemy.WorldPosition(), game->board.moveList.front());
    EXPECT_EQ(enemy.moveSpeed, 3);
    EXPECT_TRUE(enemy.moveflag);
    EXPECT_EQ(enemy.moveDistance, 0);
    // The picture is a separate object from the enemy, so it is checked on its own: shown, with
    // the sprite of the stage element and a full bar.
    ASSERT_NE(enemy.enemyImage.root, nullptr);
    EXPECT_TRUE(enemy.enemyImage.root->ShownInHierarchy());
    EXPECT_EQ(enemy.enemyImage.image->picture, "Sprite/enemy_ice");
    EXPECT_EQ(enemy.enemyImage.fillImage->FillAmount(), 1);
}

TEST_F(EnemyLifeTest, WalksTheFirstLegAtThreeUnitsASecondAndKeepsItsPictureOverIt) {
    Open();
    Enemy& enemy = Send(0, kNoElement, 20);
    Wait(1);
    const Vec3 start = game->board.moveList[0];
    EXPECT_NEAR(enemy.moveDistance, 3, 1e-3);
    // Its first frame is spent arriving at the waypoint it was placed on.
    EXPECT_NEAR(enemy.WorldPosition().x - start.x, 3 - 3.0f / 60, 1e-3);
    EXPECT_NEAR(enemy.WorldPosition().y, start.y, 1e-4);
    // The picture is placed in screen coordinates, so the enemy's world position goes through the
    // camera before the two are compared.
    const Vec2 px = engine.scene.camera.WorldToScreen(enemy.WorldPosition());
    EXPECT_NEAR(enemy.enemyImage.root->WorldPosition().x, px.x, 0.01);
    EXPECT_NEAR(enemy.enemyImage.root->WorldPosition().y, px.y, 0.01);
}

TEST_F(EnemyLifeTest, TurnsAtEachWaypointAlongThePath) {
    Open();
    Enemy& enemy = Send(0, kNoElement, 20);
    const std::vector<Vec3>& path = game->board.moveList;
    const float firstLeg = Distance(path[0].XY(), path[1].XY());
    // Time is distance over the speed of 3 units a second.
    Wait((firstLeg + 0.6) / 3);  // 0.6 units down the second leg
    // curPos is the index of the waypoint being walked to: the first was reached in the opening
    // frame and the second at the end of the first leg, so it is now 2.
    EXPECT_EQ(enemy.curPos, 2);
    EXPECT_NEAR(enemy.WorldPosition().x, path[1].x, 1e-3);
    // The frame spent on the starting waypoint costs 3 / 60 = 0.05 units, which leaves 0.55 of the
    // 0.6.
    EXPECT_NEAR(Distance(enemy.WorldPosition().XY(), path[1].XY()), 0.6 - 3.0 / 60, 0.01);
}

TEST_F(EnemyLifeTest, TheStopFlagHaltsWalkingButNotProgressWhileAStunHaltsBoth) {
    Open();
    Enemy& stopped = Send(0, kNoElement, 20);
    // Hold stops only the change of position. moveDistance still grows by 3 in a second, so a test
    // that needs fixed progress must clear moveflag as well.
    Hold();
    Wait(1);
    EXPECT_EQ(stopped.WorldPosition(), game->board.moveList.front());
    EXPECT_NEAR(stopped.moveDistance, 3, 1e-3);
    Release();
    // Clearing the flag by hand does what a stun does, now with the pause released, so the flag
    // alone stops both position and progress.
    stopped.moveflag = false;
    const Vec3 at = stopped.WorldPosition();
    Wait(1);
    EXPECT_EQ(stopped.WorldPosition(), at);
    EXPECT_NEAR(stopped.moveDistance, 3, 1e-3);
}

// Hits by a cat: the skill first, then the damage, halved on the cat's own element.
struct HitCase {
    int enemyType;
    int card;  // the hitting cat
    int damage;
    int hp;
    int leftHp;
    // The fill is a whole number of hundredths, rounded down: 2 of 3 gives 0.66 and 87655 of
    // 100000 gives 0.87.
    float bar;
    const char* shown;
    // The cat's element for a full hit, or 0 when the hit was halved.
    int colorIndex;
};

class CatHitTest : public EnemyTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(CatHitTest, LeavesHitPointsBarAndNumber) {
    const HitCase& c = GetParam();
    Open();
    Enemy& enemy = Send(0, c.enemyType, c.hp);
    Hold();
    Cat& cat = LooseCat(c.card);
    // The cat's skill runs as well, but with no other enemy near it adds no damage of its own, so
    // exactly one number is expected below.
    enemy.TakeDamage(&cat, c.damage);
    EXPECT_EQ(enemy.curHp, BigInteger(c.leftHp));
    EXPECT_FLOAT_EQ(enemy.enemyImage.fillImage->FillAmount(), c.bar);
    const std::vector<FadeText*> numbers = Numbers();
    ASSERT_EQ(numbers.size(), 1u);
    EXPECT_EQ(numbers[0]->text, c.shown);
    EXPECT_EQ(numbers[0]->number->color, numbers[0]->colors[static_cast<std::size_t>(c.colorIndex)]);
    EXPECT_EQ(enemy.showStr, c.shown);
}

// Halving drops the fraction, so 21 on the same element takes 10, just as 20 does. In the last row
// an ice cat hits a poison enemy at full damage, and 12345 is shown shortened as 12.3A.
INSTANTIATE_TEST_SUITE_P(
    Hits, CatHitTest,
    ::testing::Values(HitCase{kNoElement, 0, 7, 20, 13, 0.65f, "7", kFire},
                      HitCase{kFire, 0, 20, 100, 90, 0.9f, "10", 0},
                      HitCase{kFire, 1, 21, 100, 90, 0.9f, "10", 0},
                      HitCase{kIce, 0, 1, 3, 2, 0.66f, "1", kFire},
                      HitCase{kPoison, 8, 12345, 100000, 87655, 0.87f, "12.3A", kIce}));

TEST_F(EnemyLifeTest, TypedDamageIsHalvedOnItsOwnElementAndShownAtItsScale) {
    Open();
    Enemy& enemy = Send(0, kPoison, 100);
    Hold();
    enemy.TakeDamage(kPoison, 9, 0.8f);
    enemy.TakeDamage(kElectric, 9, 1);
    // The poison hit of 9 is halved to 4 and the electric one lands in full, which leaves 87.
    EXPECT_EQ(enemy.curHp, BigInteger(100 - 4 - 9));
    const std::vector<FadeText*> numbers = Numbers();
    ASSERT_EQ(numbers.size(), 2u);
    EXPECT_EQ(numbers[0]->text, "4");
    EXPECT_EQ(numbers[0]->localScale.x, 0.8f);
    EXPECT_EQ(numbers[0]->number->color, numbers[0]->colors[0]);
    EXPECT_EQ(numbers[1]->localScale.x, 1);
    EXPECT_EQ(numbers[1]->number->color, numbers[1]->colors[kElectric]);
    // Holds the text of the latest typed hit, so the earlier 4 has been replaced.
    EXPECT_EQ(enemy.dmgStr, "9");
}

TEST_F(EnemyLifeTest, DamageNumbersRiseFadeAndGoBackToTheirPoolWhite) {
    Open();
    Enemy& enemy = Send(0, kNoElement, 100);
    Hold();
    enemy.TakeDamage(kFire, 5, 1);
    FadeText* number = Numbers().at(0);
    const float startY = number->localPosition.y;
    Wait(0.35);
    // Local positions are in canvas units, 80 to one world unit, hence the factor on the rise.
    EXPECT_NEAR(number->localPosition.y - startY, FadeText::kRiseUnits * 80, 0.5);
    Wait(0.6);
    EXPECT_TRUE(Numbers().empty());
    // The pool keeps the object after it is given back, so it can still be read here. The fire
    // colour must be gone, or the next user would start tinted.
    EXPECT_EQ(number->number->color, Color::White());
    EXPECT_EQ(engine.pools.InUse("FadeText"), 0);
}

TEST_F(EnemyLifeTest, AKillPaysTheDropCashOnceWithItsFloatingTextAndDeathEffect) {
    MyInfo info = Saved();
    info.dropCash = 7;
    info.cash = 100;
    Open(info);
    Enemy& enemy = Send(0, kNoElement, 10);
    Hold();
    enemy.TakeDamage(kFire, 10, 1);
    EXPECT_FALSE(enemy.Active());
    EXPECT_TRUE(game->battle.aliveEnemies.empty());
    EXPECT_EQ(engine.pools.InUse("dieEffect"), 1);
    EXPECT_EQ(engine.pools.InUse("plusCashText"), 1);
    // A hit that comes later only shows its number.
    enemy.TakeDamage(kFire, 10, 1);
    // Neither a late hit nor a direct call of Die may pay again: a second reward would show as a
    // second plusCashText in use.
    enemy.Die();
    EXPECT_EQ(engine.pools.InUse("plusCashText"), 1);
    Wait(1);
    // 100 + 7, read after the floating text has gone back to its pool; a double payment would give
    // 114.
    EXPECT_EQ(game->myInfo.cash, 107);
    EXPECT_EQ(engine.pools.InUse("dieEffect"), 0);
    EXPECT_EQ(engine.pools.InUse("plusCashText"), 0);
}

TEST_F(EnemyLifeTest, TheCashBoostDoublesThePaymentButNotTheFloatingText) {
    MyInfo info = Saved();
    info.dropCash = 3;
    info.cash = 0;
    Open(info);
    // Set before the kill so that the reward is worked out with the boost on.
    game->bonus.cashBoost = true;
    Enemy& enemy = Send(0, kNoElement, 1);
    Hold();
    enemy.TakeDamage(kFire, 1, 1);
    bool showsDropCash = false;
    // The floating text is looked up by its pool name among the shown children of the canvas. The
    // children are of mixed types, hence the cast, and a single kill leaves just one match.
    for (const auto& child : game->board.objectPoolManager->canvas250->Children())
        if (auto* text = dynamic_cast<Label*>(child.get()); text && text->Shown() &&
                                                            text->Name() == "plusCashText")
            showsDropCash = text->text == "3";
    EXPECT_TRUE(showsDropCash);
    Wait(1);
    // The drop of 3 is paid twice over, while the text above still read 3.
    EXPECT_EQ(game->myInfo.cash, 6);
}

TEST_F(EnemyLifeTest, NumbersOfABusyFightDoNotCoverEachOtherNorRiseIntoTheBars) {
    Open();
    Enemy& enemy = Send(0, kNoElement, 100000);
    Hold();
    // Six hits in one frame start from the same enemy, so without spreading their numbers would
    // lie on top of each other.
    for (int i = 0; i < 6; ++i) enemy.TakeDamage(kFire, 123, 1);
    std::vector<FadeText*> numbers = Numbers();
    ASSERT_EQ(numbers.size(), 6u);
    for (size_t i = 0; i < numbers.size(); ++i)
        for (size_t j = i + 1; j < numbers.size(); ++j) {
            const Vec3 gap = numbers[i]->localPosition - numbers[j]->localPosition;
            // Being clear on one axis is enough: two numbers at the same height are fine if they
            // are 70 apart sideways.
            EXPECT_TRUE(std::abs(gap.x) >= 70 || std::abs(gap.y) >= 40) << i << ", " << j;
        }
    // Lets the six numbers go back to their pool, so that at(0) below can only be the new one.
    Wait(1);
    // An enemy on the top row: its number rises no higher than the boss bar's lower edge.
    Place(enemy, {0, 6.2f, 0});
    enemy.TakeDamage(kFire, 123, 1);
    FadeText* top = Numbers().at(0);
    Wait(0.35);
    // The position is the middle of the text, so half the font size is added to get its upper
    // edge.
    EXPECT_LE(top->localPosition.y + top->fontSize / 2, 1460);
}

TEST_F(EnemyLifeTest, TheDarkInstantKillPaysOnceThoughTheHitsDamageFollows) {
    MyInfo info = Saved();
    info.dropCash = 5;
    info.cash = 0;
    Open(info);
    Enemy& enemy = Send(0, kNoElement, 1000);
    Hold();
    // Kills without using up the 1000 hit points. The hit of 10 that follows could not kill by
    // itself, so the one payment of 5 must come from here.
    enemy.Dark(999);  // every draw from 0 to 999 kills
    enemy.TakeDamage(kDark, 10, 1);
    Wait(1);
    EXPECT_EQ(game->myInfo.cash, 5);
    EXPECT_FALSE(enemy.Active());
}

TEST_F(EnemyLifeTest, ReachingTheEndOfThePathFailsTheStageAndClearsThePath) {
    Open();
    Enemy& runner = Send(0, kNoElement, 20);
    Enemy& other = Send(1, kNoElement, 20);
    Place(other, game->board.moveList.front() + Vec3{0, 0.01f, 0});
    // Kept near the start, this enemy can never reach the end, so its leaving play below must come
    // from the failed stage clearing the path.
    other.moveflag = false;
    // At 3 units a second, 52 units take about 17.3 s, so 18 s is enough for the runner to arrive.
    Wait(18);  // the path is about 52 units long
    EXPECT_TRUE(game->stageFlow.isFail);
    EXPECT_FALSE(runner.Active());
    EXPECT_FALSE(other.Active());
    EXPECT_TRUE(game->battle.aliveEnemies.empty());
    const std::vector<std::string> sounds = Sounds();
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "StageFail"), sounds.end());
}

TEST_F(EnemyLifeTest, LeavingPlayEndsItsEffectsAndResetsItForTheNextAppearance) {
    Open();
    Enemy& enemy = Send(0, kNoElement, 100);
    Wait(0.5);
    // All three effects are still running when the enemy leaves, so each has to be ended by Leave
    // and not by its own time.
    enemy.Slow(5, 0.5f);
    enemy.Stunn(1);
    enemy.Poison(30);
    enemy.Leave();
    EXPECT_FALSE(enemy.slowRoutine);
    EXPECT_FALSE(enemy.stunRoutine);
    EXPECT_FALSE(enemy.poisonRoutine);
    // The slow had halved the speed to 1.5, so leaving must put the base speed back as well as
    // stop the routine.
    EXPECT_EQ(enemy.moveSpeed, 3);
    EXPECT_EQ(enemy.curPos, 0);
    EXPECT_FALSE(enemy.enemyImage.root->Shown());
    Wait(2);
    // A poison still running would have dealt its ticks of 10 by now.
    EXPECT_EQ(enemy.curHp, BigInteger(100));  // the poison ended with it
    // Index 0 again, so this is the same pool entry and the reference above sees its new life.
    Send(0, kNoElement, 50);
    EXPECT_TRUE(enemy.moveflag);
    EXPECT_EQ(enemy.moveSpeed, 3);
    EXPECT_EQ(enemy.WorldPosition(), game->board.moveList.front());
}

TEST_F(EnemyLifeTest, ProgressOrderPutsTheFurthestFirstAndKeepsTiesInStageOrder) {
    Open();
    Enemy& a = Send(0, kNoElement, 20);
    Enemy& b = Send(1, kNoElement, 20);
    Enemy& c = Send(2, kNoElement, 20);
    Enemy& d = Send(3, kNoElement, 20);
    Hold();
    // Progress goes on under Hold, so the flag is cleared to keep the distances set below through
    // the coming frame.
    for (Enemy* e : {&a, &b, &c, &d}) e->moveflag = false;
    a.moveDistance = 1;
    b.moveDistance = 5;
    c.moveDistance = 1;
    d.moveDistance = 3;
    // Second by progress, yet it must be missing from the order once it has left.
    d.Leave();
    Frames(1);
    // The frame has rebuilt the order. a and c tie at 1 and stay in the order they were sent, so
    // the sort has to be a stable one.
    EXPECT_EQ(game->battle.sortEnemies, (std::vector<Enemy*>{&b, &a, &c}));
}

TEST_F(EnemyLifeTest, ABarAboveFloatRangeStillFillsByShare) {
    Open();
    // Far above the largest float, about 3.4e38. Converting both values to float first would give
    // infinity over infinity, which is not a number.
    const BigInteger huge = BigInteger::Pow(10, 240);
    Enemy& enemy = Send(0, kNoElement, huge);
    Hold();
    enemy.TakeDamage(kFire, huge / 4, 1);
    EXPECT_FLOAT_EQ(enemy.enemyImage.fillImage->FillAmount(), 0.75f);
    EXPECT_FLOAT_EQ(HpRatio(enemy.curHp, enemy.maxHp), 0.75f);
    // A maximum of zero gives an empty bar and no division by zero.
    EXPECT_EQ(HpRatio(1, 0), 0);
}

}  // namespace
}  // namespace ww

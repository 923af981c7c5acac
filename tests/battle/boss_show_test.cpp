// What a player sees of a boss fight: the big bar with the boss's name that follows the bar
// over the boss, and each skill shown the moment it happens.
#include "battle/boss_bar.h"
#include "battle/support/enemy_fixture.h"

namespace ww {
namespace {

using BossShowTest = EnemyTest;

TEST_F(BossShowTest, TheBigBarNamesTheBossAndMovesWithItsHitPoints) {
    Open();
    BossBar& bar = *game->battle.bossBar;
    EXPECT_FALSE(bar.ShownInHierarchy());
    Enemy& boss = SendBoss(kIce, 1000);
    Frames(1);
    EXPECT_TRUE(bar.ShownInHierarchy());
    EXPECT_EQ(bar.nameText->text, "Ice Boss");
    EXPECT_EQ(bar.badgeImage->picture, "Sprite/stage_boss_ice");
    EXPECT_EQ(bar.hpText->text, "1.00A");  // the damage form
    boss.TakeDamage(kFire, 255, 1);
    Frames(1);
    EXPECT_FLOAT_EQ(bar.fillImage->FillAmount(), 0.74f);  // whole percent, as over the boss
    EXPECT_EQ(bar.hpText->text, "745");
    boss.TakeDamage(kFire, 745, 1);
    Frames(1);
    EXPECT_FALSE(bar.ShownInHierarchy());
}

TEST_F(BossShowTest, TheBigBarSpeaksThePlayersLanguage) {
    engine.settings.SetInt("language", 1);  // Korean
    Open();
    SendBoss(kElectric, 1000);
    Frames(1);
    EXPECT_EQ(game->battle.bossBar->nameText->text, "번개 보스");
}

TEST_F(BossShowTest, EachSkillShowsAsItHappens) {
    const struct {
        int element;
        float at;             // seconds after the boss came
        const char* effect;   // in play from that moment
    } cases[] = {
        {kFire, 8.55f, "healEffect"},     {kPoison, 8.55f, "callEffect"},
        {kIce, 8.55f, "iceEffect"},       {kWind, 8.05f, "gustEffect"},
        {kElectric, 7.05f, "dashEffect"}, {kDark, 10.55f, "gradeDownEffect"},
    };
    for (const auto& c : cases) {
        MyInfo info = Saved();
        Put(info, 15, 0, 3);
        if (game) scene.Quit();
        Open(info);
        Enemy& boss = SendBoss(c.element, 1000);
        boss.curHp = 500;  // low enough for the fire boss to heal
        Wait(c.at - 0.1f);
        EXPECT_EQ(engine.pools.InUse(c.effect), 0) << c.effect;
        Wait(0.1f);
        EXPECT_GE(engine.pools.InUse(c.effect), 1) << c.effect;
    }
}

TEST_F(BossShowTest, TheHealedAmountFloatsUpInGreen) {
    Open();
    Enemy& boss = SendBoss(kFire, 1000);
    boss.curHp = 500;
    Wait(8.55);
    const std::vector<FadeText*> numbers = Numbers();
    ASSERT_EQ(numbers.size(), 1u);
    EXPECT_EQ(numbers[0]->text, "+100");
    EXPECT_EQ(numbers[0]->number->color, numbers[0]->colors[kPoison]);
}

TEST_F(BossShowTest, ASilencedCatIsGreyUntilItIsReleased) {
    MyInfo info = Saved();
    Put(info, 15, 0, 2);
    Open(info);
    Cat& cat = *CatOn(15);
    Enemy& boss = SendBoss(kIce, 1000);
    Wait(8.6);
    ASSERT_TRUE(cat.isLock);
    EXPECT_NE(cat.color, Color::White());
    // A drag's tints do not wash the grey off.
    cat.color = Color::White();
    Frames(1);
    EXPECT_NE(cat.color, Color::White());
    boss.TakeDamage(kFire, 1000, 1);
    EXPECT_FALSE(cat.isLock);
    EXPECT_EQ(cat.color, Color::White());
}

}  // namespace
}  // namespace ww

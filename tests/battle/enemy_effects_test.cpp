// The battle's pooled effects: one-shot effects give themselves back when their frames have
// played, following ones move with their enemy and end when it leaves, the silence mark lasts
// until it is given back, and a damage number taken again starts white at full size.
#include "battle/effects.h"
#include "battle/support/enemy_fixture.h"
#include "ui/particle_destroy.h"

namespace ww {
namespace {

using EffectsTest = EnemyTest;

TEST_F(EffectsTest, AOneShotEffectPlaysItsFramesAndGoesBackToItsPool) {
    Open();
    ParticleDestroy* effect = ShowEffectAt("fireEffect", {0, 0, 0});
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->Parent(), game->battle.effectView);
    const Vec2 px = engine.scene.camera.WorldToScreen({0, 0, 0});
    EXPECT_NEAR(effect->WorldPosition().x, px.x, 0.01);
    Frames(6);
    EXPECT_EQ(effect->picture, "Sprite/fx_fire_1");
    Wait(0.3);
    EXPECT_FALSE(effect->Shown());
    EXPECT_EQ(engine.pools.InUse("fireEffect"), 0);
    // The pool made on the first request hands the same copy out again.
    EXPECT_EQ(ShowEffectAt("fireEffect", {1, 1, 0}), effect);
    EXPECT_EQ(effect->color, Color::White());
}

TEST_F(EffectsTest, AFollowingEffectMovesWithItsEnemyAndEndsWhenItLeaves) {
    Open();
    Enemy& enemy = Send(0, kNoElement, 100);
    Wait(0.2);
    ParticleDestroy* effect = ShowEffect("poisonEffect", enemy, true);
    ASSERT_NE(effect, nullptr);
    Wait(0.3);
    const Vec2 px = engine.scene.camera.WorldToScreen(enemy.WorldPosition());
    EXPECT_NEAR(effect->WorldPosition().x, px.x, 0.01);
    EXPECT_NEAR(effect->WorldPosition().y, px.y, 0.01);
    enemy.Leave();
    Frames(1);
    EXPECT_FALSE(effect->Shown());
    EXPECT_EQ(engine.pools.InUse("poisonEffect"), 0);
}

TEST_F(EffectsTest, TheSilenceMarkLastsUntilGivenBack) {
    Open();
    ParticleDestroy* mark = ShowEffectAt("Silence", {0, 1, 0});
    ASSERT_NE(mark, nullptr);
    Wait(5);
    EXPECT_TRUE(mark->Shown());
    game->board.objectPoolManager->Despawn(mark);
    EXPECT_EQ(engine.pools.InUse("Silence"), 0);
}

TEST_F(EffectsTest, ADamageNumberTakenAgainStartsWhiteAtFullSize) {
    Open();
    Enemy& enemy = Send(0, kPoison, 100);
    Hold();
    enemy.TakeDamage(kPoison, 10, 0.8f);
    FadeText* first = Numbers().at(0);
    Wait(1);
    EXPECT_FALSE(first->Shown());
    EXPECT_EQ(first->localScale.x, 1);
    EXPECT_EQ(first->number->color, Color::White());
    FadeText* again = game->board.objectPoolManager->AddFadeText("7", enemy.WorldPosition(), kIce);
    EXPECT_EQ(again, first);
    EXPECT_EQ(again->localScale.x, 1);
    EXPECT_EQ(again->number->color, again->colors[kIce]);
    EXPECT_EQ(again->color.a, 1);
}

TEST_F(EffectsTest, UnknownEffectsAndColoursAreHarmless) {
    Open();
    EXPECT_EQ(ShowEffectAt("noSuchEffect", {0, 0, 0}), nullptr);
    FadeText* text = game->board.objectPoolManager->AddFadeText("1", {0, 0, 0}, 42);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->number->color, text->colors[0]);
    game->board.objectPoolManager->Despawn(nullptr);
}

}  // namespace
}  // namespace ww

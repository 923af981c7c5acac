// The battle's set-up on the controller: the layers enemies and effects are shown on, the
// fixed pool of enemies, the end of the path, the progress order, the kill reward and the
// electric chain along that order.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

#include "battle/battle_steps.h"
#include "battle/enemy_debug.h"
#include "battle/boss_bar.h"
#include "battle/cat.h"
#include "battle/effects.h"
#include "battle/enemy.h"
#include "battle/enemy_pool.h"
#include "core/game_manager.h"
#include "platform/label.h"
#include "platform/layer.h"
#include "ui/object_pool_manager.h"
#include "ui/text_manager.h"

namespace ww {

namespace {

constexpr int kOrdinaryEnemies = 20;  // entries 0-19; entry 20 is the boss
// Interface layers: enemies over the main screen's bars, effects over the enemies, both under
// the grade labels (canvas150) and the floating numbers (canvas250).
constexpr int kEnemyLayerOrder = 20;
constexpr int kEffectLayerOrder = 30;
constexpr int kBossBarOrder = 35;  // over the effects, under the grade labels and numbers
constexpr int kBulletOrder = 300;  // projectiles over every cat
// The chain jumps only to an enemy closer than this to the last one.
constexpr float kChainGap = 3;
constexpr Vec3 kCashTextAbove{0, 0.3f, 0};
constexpr float kCashTextRiseUnits = 0.4f;

float PixelsPerUnit(const Camera& camera) { return kCanvasSize.y / 2 / camera.halfHeight; }

// The boss bar, refreshed every frame with the pool's boss.
void RefreshBossBar(GameManager& gm) {
    const BattleState& battle = gm.battle;
    if (!battle.bossBar || battle.enemies.size() <= kOrdinaryEnemies) return;
    const Enemy& boss = *battle.enemies[kOrdinaryEnemies];
    const std::size_t element = static_cast<std::size_t>(std::clamp(boss.type, 0, 6));
    const std::string name =
        TextManager::Instance ? TextManager::Instance->GetOther(kFirstBossName + static_cast<int>(element)) : "";
    battle.bossBar->Refresh(boss, name, gm.stageFlow.bossStageDescSprites[element],
                            gm.numberSymbol);
}

}  // namespace

void BuildBattle(GameManager& gm) {
    Engine& engine = gm.engine;
    BattleState& battle = gm.battle;
    Node& mainScreen = *gm.home.mainScreen;
    Layer& enemyLayer = mainScreen.Add<Layer>("enemyView");
    enemyLayer.sortingOrder = kEnemyLayerOrder;
    battle.enemyView = &enemyLayer;
    Layer& effectLayer = mainScreen.Add<Layer>("effectView");
    effectLayer.sortingOrder = kEffectLayerOrder;
    battle.effectView = &effectLayer;
    if (!battle.bulletView) {
        battle.bulletView = &gm.board.boardView->Add<Node>("bulletView");
        battle.bulletView->sortingOrder = kBulletOrder;
    }
    RegisterBattleEffects(engine);
    Layer& barLayer = mainScreen.Add<Layer>("bossBarView");
    barLayer.sortingOrder = kBossBarOrder;
    battle.bossBar = &barLayer.Add<BossBar>();

    battle.enemies.clear();
    for (int i = 0; i <= kOrdinaryEnemies; ++i) {
        auto enemy =
            std::make_unique<Enemy>(engine, i == kOrdinaryEnemies ? 1 : 0, battle.enemyView);
        enemy->SetName(i == kOrdinaryEnemies ? "boss" : "enemy" + std::to_string(i));
        battle.enemies.push_back(std::move(enemy));
    }
    engine.physics.OnContactBegin("Enemy", "EndPos", [](Node& enemy, Node&) {
        if (auto* walker = dynamic_cast<Enemy*>(&enemy)) walker->ReachEnd();
    });
    engine.updates.Add(&gm, [&gm] {
        gm.SortEnemies();
        RefreshBossBar(gm);
    });
    BuildBattleDebug(gm, mainScreen);
}

void GameManager::SortEnemies() {
    battle.sortEnemies.clear();
    for (Enemy* enemy : battle.aliveEnemies)
        if (enemy->Active()) battle.sortEnemies.push_back(enemy);
    std::stable_sort(
        battle.sortEnemies.begin(), battle.sortEnemies.end(),
        [](const Enemy* a, const Enemy* b) { return a->moveDistance > b->moveDistance; });
}

void EnemyDie(GameManager& gm, Vec3 position) {
    Engine& engine = gm.engine;
    Node* layer = gm.board.objectPoolManager ? gm.board.objectPoolManager->canvas250 : nullptr;
    if (auto* text = dynamic_cast<Label*>(layer ? engine.pools.Spawn("plusCashText", layer)
                                                : nullptr)) {
        text->text = AddNumberSymbol(gm.myInfo.dropCash, gm.numberSymbol);
        const Vec2 px = engine.scene.camera.WorldToScreen(position + kCashTextAbove);
        text->localPosition = layer->WorldToLocal({px.x, px.y, 0});
        const float rise = kCashTextRiseUnits * PixelsPerUnit(engine.scene.camera);
        engine.animations.Move(*text, {0, rise, 0}, 0.4f)
            .SetRelative()
            .SetEase(Ease::OutExpo)
            .OnComplete([&engine, text] { engine.pools.Despawn(text); });
    }
    // A kill now and then calls the gift UFO, once past stage 5.
    if (gm.bonus.ufo && !gm.bonus.ufo->Shown() && engine.random.Range(0, 199) == 0 &&
        gm.myInfo.stage > 5)
        gm.ShowUFO();
    // Doubled while the cash boost is on, kept inside the 32-bit balance.
    const std::int64_t pay = std::int64_t{gm.myInfo.dropCash} * (gm.bonus.cashBoost ? 2 : 1);
    gm.CashTextProc(static_cast<int>(std::clamp<std::int64_t>(pay, INT_MIN, INT_MAX)));
}

std::vector<Enemy*> GameManager::Electric(Cat* cat, Enemy* enemy, int cnt) {
    std::vector<Enemy*> chain;
    const auto hit = std::find(battle.sortEnemies.begin(), battle.sortEnemies.end(), enemy);
    if (hit == battle.sortEnemies.end()) return chain;
    const auto p = static_cast<std::size_t>(hit - battle.sortEnemies.begin());
    for (std::size_t i = p; cnt > 0 && i < p + static_cast<std::size_t>(cnt); ++i) {
        if (i + 1 >= battle.sortEnemies.size()) break;
        Enemy* next = battle.sortEnemies[i + 1];
        if (Distance(battle.sortEnemies[i]->WorldPosition().XY(), next->WorldPosition().XY()) >=
            kChainGap)
            break;
        if (std::find(chain.begin(), chain.end(), next) == chain.end()) chain.push_back(next);
    }
    if (cat)
        for (Enemy* chained : chain) chained->TakeDamage(kElectric, cat->damage, 1);
    return chain;
}

}  // namespace ww

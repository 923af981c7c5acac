/*
 * Sends enemies into the battle on demand, using the same pool and the same steps as any other
 * entry: set maxHp, add to aliveEnemies, call Appear. A wave runs as a sequence that takes resting
 * entries one by one, while the boss goes in at once. The element travels through the battle's
 * shared enemyType, which Appear reads, so it has to be set before an enemy is sent. The buttons
 * call the same two functions that scripts can use.
 */
#include "battle/enemy_debug.h"

#include <algorithm>
#include <memory>
#include <string>

#include "battle/cat.h"
#include "battle/enemy.h"
#include "bonus/debug_mode.h"
#include "core/game_manager.h"
#include "ui/debug_button.h"

namespace ww {

namespace {

constexpr float kSpawnGap = 0.5f;  // seconds between two enemies, as in a stage's wave
constexpr int kBossEntry = 20;
constexpr int kDebugWaveSize = 10;
constexpr float kDebugRowY = 1410;
constexpr DebugButtonLook kDebugButton{{118, 60}, {108, 50}, 26};

// `hp` is taken by value because the sequence outlives the call that started it.
Cor DebugWaveCor(GameManager& game, int count, BigInteger hp) {
    for (int sent = 0; sent < count; ++sent) {
        // The first enemy goes at once, so ten enemies take at least 9 x 0.5 = 4.5 seconds.
        if (sent > 0) co_await WaitForSeconds(kSpawnGap);
        Enemy* free = nullptr;
        // With all ordinary entries in play, the wave looks again each frame until one rests.
        while (!free) {
            for (int i = 0; i < kBossEntry && i < static_cast<int>(game.battle.enemies.size()); ++i)
                if (!game.battle.enemies[static_cast<std::size_t>(i)]->Active()) {
                    free = game.battle.enemies[static_cast<std::size_t>(i)].get();
                    break;
                }
            if (!free) co_await NextFrame();
        }
        free->maxHp = hp;
        game.battle.aliveEnemies.push_back(free);
        free->Appear();
    }
    game.battle.debugWaveRoutine = {};
}

}  // namespace

// Ten enemies of the stage's hit points, or the boss with the next boss's, of the element the
// third button picks.
void BuildBattleDebug(GameManager& gm, Node& screen) {
    if (!gm.engine.debugControls) return;
    Node& row = screen.Add<Node>("battleDebug");
    row.localPosition = {0, kDebugRowY, 0};
    // Shared by the three click handlers, which outlive this function.
    auto element = std::make_shared<int>(0);
    AddDebugButton(row, "debugWaveBtn", "WAVE", {70, 0, 0}, kDebugButton,
                   [&gm, element] {
                       DebugWave(gm, kDebugWaveSize, gm.stageFlow.enemyHp, *element);
                   });
    AddDebugButton(row, "debugBossBtn", "BOSS", {194, 0, 0}, kDebugButton,
                   [&gm, element] { DebugBoss(gm, *element, gm.stageFlow.bossHp); });
    Label* caption = nullptr;
    Button& elementBtn = AddDebugButton(row, "debugElementBtn", "EL 0", {318, 0, 0}, kDebugButton,
                                        nullptr, &caption);
    // Set only now because the handler needs the caption that AddDebugButton fills in.
    elementBtn.onClick = [element, caption] {
        *element = (*element + 1) % (kDark + 1);
        caption->text = "EL " + std::to_string(*element);
    };
}

void DebugWave(GameManager& gm, int count, const BigInteger& hp, int type) {
    BattleState& battle = gm.battle;
    // A new wave replaces the running one, so two waves never compete for entries.
    gm.engine.sequences.Stop(battle.debugWaveRoutine);
    battle.enemyType = std::clamp(type, 0, static_cast<int>(kDark));
    battle.debugWaveRoutine = gm.engine.sequences.Start(DebugWaveCor(gm, count, hp), &gm);
}

void DebugBoss(GameManager& gm, int type, const BigInteger& hp) {
    BattleState& battle = gm.battle;
    if (static_cast<int>(battle.enemies.size()) <= kBossEntry) return;
    Enemy& boss = *battle.enemies[kBossEntry];
    // A boss still in play is taken off first; otherwise it would be listed twice in aliveEnemies.
    boss.Leave();
    battle.enemyType = std::clamp(type, 0, static_cast<int>(kDark));
    boss.maxHp = hp;
    battle.aliveEnemies.push_back(&boss);
    boss.Appear();
}

}  // namespace ww

// Debug sends for trying fights by hand and in scripts: a wave of ordinary enemies of one
// element, or the boss, with the hit points asked for. Debug builds also show a row of
// buttons for them over the board.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "battle/cat.h"
#include "battle/enemy.h"
#include "bonus/debug_mode.h"
#include "core/game_manager.h"
#include "platform/button.h"
#include "platform/label.h"

namespace ww {

namespace {

constexpr float kSpawnGap = 0.5f;  // seconds between two enemies, as in a stage's wave
constexpr int kBossEntry = 20;
constexpr int kDebugWaveSize = 10;
constexpr float kDebugRowY = 1410;
constexpr Vec2 kDebugButtonPx{118, 60};

Cor DebugWaveCor(GameManager& game, int count, BigInteger hp) {
    for (int sent = 0; sent < count; ++sent) {
        if (sent > 0) co_await WaitForSeconds(kSpawnGap);
        Enemy* free = nullptr;
        while (!free) {
            for (int i = 0; i < kBossEntry && i < static_cast<int>(game.enemies.size()); ++i)
                if (!game.enemies[static_cast<std::size_t>(i)]->Active()) {
                    free = game.enemies[static_cast<std::size_t>(i)].get();
                    break;
                }
            if (!free) co_await NextFrame();
        }
        free->maxHp = hp;
        game.aliveEnemies.push_back(free);
        free->Appear();
    }
    game.debugWaveRoutine = {};
}

// Debug labels are tool words, the same in every language.
Label& AddButton(Node& row, const std::string& name, const std::string& caption, float x,
                 std::function<void()> onClick) {
    Button& button = row.Add<Button>(name);
    button.picture = "Sprite/btn_grey";
    button.localPosition = {x, 0, 0};
    button.size = kDebugButtonPx;
    button.onClick = std::move(onClick);
    Label& text = button.Add<Label>("text");
    text.text = caption;
    text.size = kDebugButtonPx - Vec2{10, 10};
    text.fontSize = 26;
    text.bold = true;
    return text;
}

}  // namespace

// Ten enemies of the stage's hit points, or the boss with the next boss's, of the element the
// third button picks.
void GameManager::BuildBattleDebug(Node& screen) {
    if (!engine.debugControls) return;
    Node& row = screen.Add<Node>("battleDebug");
    row.localPosition = {0, kDebugRowY, 0};
    auto element = std::make_shared<int>(0);
    AddButton(row, "debugWaveBtn", "WAVE", 70,
              [this, element] { DebugWave(kDebugWaveSize, enemyHp, *element); });
    AddButton(row, "debugBossBtn", "BOSS", 194, [this, element] { DebugBoss(*element, bossHp); });
    Label& caption = AddButton(row, "debugElementBtn", "EL 0", 318, nullptr);
    static_cast<Button*>(caption.Parent())->onClick = [element, &caption] {
        *element = (*element + 1) % (kDark + 1);
        caption.text = "EL " + std::to_string(*element);
    };
}

void GameManager::DebugWave(int count, const BigInteger& hp, int type) {
    engine.sequences.Stop(debugWaveRoutine);
    enemyType = std::clamp(type, 0, static_cast<int>(kDark));
    debugWaveRoutine = engine.sequences.Start(DebugWaveCor(*this, count, hp), this);
}

void GameManager::DebugBoss(int type, const BigInteger& hp) {
    if (static_cast<int>(enemies.size()) <= kBossEntry) return;
    Enemy& boss = *enemies[kBossEntry];
    boss.Leave();
    enemyType = std::clamp(type, 0, static_cast<int>(kDark));
    boss.maxHp = hp;
    aliveEnemies.push_back(&boss);
    boss.Appear();
}

}  // namespace ww

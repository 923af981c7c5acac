// What the battle keeps while the game runs: the enemy pool (0-19 ordinary, 20 the boss); the
// enemies of this stage still in play; the active ones furthest along first, refreshed every
// frame; the stage's element; the layers enemies walk and projectiles fly in, apart from their
// cats; the layer of the pooled effects; the boss bar and the debug wave.
#pragma once

#include <memory>
#include <vector>

#include "platform/sequencer.h"

namespace ww {

class BossBar;
class Enemy;
class Node;

struct BattleState {
    std::vector<std::unique_ptr<Enemy>> enemies;
    std::vector<Enemy*> aliveEnemies;
    std::vector<Enemy*> sortEnemies;
    int enemyType = 0;
    Node* bulletView = nullptr;
    Node* enemyView = nullptr;
    // The interface layer the battle's pooled effects play on, above the enemies.
    Node* effectView = nullptr;
    // The boss's big hit-point bar with its name, under the top bar (battle/boss_bar.cpp).
    BossBar* bossBar = nullptr;
    CorHandle debugWaveRoutine;
};

}  // namespace ww

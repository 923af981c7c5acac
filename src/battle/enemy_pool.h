// The battle's set-up, run once at start-up.
#pragma once

namespace ww {

class GameManager;

// The battle's layers, the enemy pool, the pooled effects and the end-of-path rule, and the
// per-frame progress order with the boss bar.
void BuildBattle(GameManager& gm);

}  // namespace ww

// A game started headless on a saved record with its stage flow running as in play. The
// helpers stand in for the cats (every enemy on the path dies) and for an enemy getting
// through, and wait for the flow's moments. Time runs in whole frames of 1/60 s.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/enemy.h"
#include "support/saved_game_fixture.h"

namespace ww {

class StageTest : public SavedGameTest {
protected:
    // Frames from a stage's start until its first enemy: 1 s, the banner, 1 s, half a second.
    static constexpr double kFirstEnemySeconds = 2.5;

    // A record at `stage`, past the first run's start-over and the tutorial.
    MyInfo Saved(int stage) const {
        MyInfo info = SavedGameTest::Saved(stage);
        info.tutorial = 3;
        info.firstTutorial.assign(9, 1);
        info.selectCats = {0, 4, 8, 12};
        info.logOutTimes = {2026, 12, 24, 9, 30, 0};  // no return bonus on top of the stage
        return info;
    }

    // Begins the stage that `stage` names again, as the loop would.
    void StartStage() { game->RestartStageLoop(); }

    int ActiveEnemies() const {
        int count = 0;
        for (const auto& enemy : game->battle.enemies) count += enemy->Active();
        return count;
    }
    // The cats' part: every enemy on the path dies as it comes, until the whole stage is out
    // and gone; then the watch clears it (within its 0.2 s look).
    void KillUntilStageEnds() {
        for (int frame = 0; frame < 30 * 60; ++frame) {
            for (const auto& enemy : game->battle.enemies)
                if (enemy->Active()) enemy->Die();
            Frames(1);
            if (game->stageFlow.stagePhase == StageState::StagePhase::Watching &&
                game->battle.aliveEnemies.empty())
                break;
        }
        Wait(0.25);
    }
    // An enemy of the stage gets to the end of the path once the first one is out.
    void LoseStage() {
        for (int frame = 0; frame < 10 * 60 && game->battle.aliveEnemies.empty(); ++frame)
            Frames(1);
        ASSERT_FALSE(game->battle.aliveEnemies.empty());
        game->battle.aliveEnemies.front()->ReachEnd();
    }
    // Until the watch has handled the end of the stage.
    void WaitForWatch() { Wait(0.3); }
};

}  // namespace ww

/*
 * Reports the stage flow as JSON and lets a runner command push a stage to its end. StageState
 * only reads the game: it gathers the boxes, matches the gauge picture and counts active enemies,
 * then returns everything in one object. Runner::Stage changes the game through the enemies
 * themselves or the stage button handlers, then runs a frame, so a later state print shows the
 * result.
 */
#include "app/sim/stage_dump.h"

#include "app/sim/runner.h"

#include <algorithm>

#include "battle/enemy.h"
#include "battle/stage_debug.h"
#include "core/game_manager.h"
#include "platform/button.h"
#include "platform/image.h"
#include "platform/label.h"

namespace ww::sim {

Json StageState(const GameManager& game) {
    const Sequencer& sequences = game.engine.sequences;
    Json boxes = Json::array();
    for (const StageDesc& desc : game.stageFlow.stageDescs)
        boxes.push_back({{"stage", desc.stage},
                         {"id", desc.id},
                         {"numberShown", desc.text->Shown()},
                         {"lit", desc.image->color == Color::White()}});
    const auto& fills = game.stageFlow.rewardFillSprites;
    // The gauge's look is not stored as a number, so it is found by searching the fill sprites for
    // the picture now set. The third sprite gives gaugeLook 2; a picture that is not in the list
    // gives -1.
    const auto look =
        std::find(fills.begin(), fills.end(), game.stageFlow.chapterRewardImage->picture);
    int activeEnemies = 0;
    for (const auto& enemy : game.battle.enemies) activeEnemies += enemy->Active();
    using Phase = StageState::StagePhase;
    // One sequence, stageRoutine, covers both the fight and the watch, so the phase decides which
    // of the two is reported. stageRunning and watchRunning are never both true, and both are
    // false once the sequence stops.
    const bool looping = sequences.IsRunning(game.stageFlow.stageRoutine);
    const bool watching =
        game.stageFlow.stagePhase == Phase::Watching || game.stageFlow.stagePhase == Phase::Ending;
    return {{"stageRunning", looping && !watching},
            {"watchRunning", looping && watching},
            {"isFail", game.stageFlow.isFail},
            {"isBossStage", game.stageFlow.isBossStage},
            {"isHpBooster", game.stageFlow.isHpBooster},
            {"enemyCnt", game.stageFlow.enemyCnt},
            {"waveSent", game.stageFlow.waveSent},
            {"enemyType", game.battle.enemyType},
            {"aliveEnemies", game.battle.aliveEnemies.size()},
            {"activeEnemies", activeEnemies},
            {"boxes", std::move(boxes)},
            {"gaugeFill", game.stageFlow.chapterRewardImage->FillAmount()},
            {"gaugeLook", look == fills.end() ? -1 : static_cast<int>(look - fills.begin())},
            {"rewardText", game.stageFlow.rewardText->text},
            {"bossFightBtn", game.stageFlow.bossFightBtn->Shown()},
            {"bossLight", game.stageFlow.bosslightImage->Shown()},
            {"failFlash", game.stageFlow.stageFailImage->Shown()},
            {"lastStage", game.stageFlow.lastStage},
            {"chapterEnds", game.stageFlow.chapterFirstStages},
            {"hpIncrease", game.stageFlow.hpIncrease},
            {"balanceProblem", game.stageFlow.balanceProblem}};
}

// As cats would: every enemy of the stage dies with its reward; the watch then clears it.
std::string Runner::Stage(const std::string& what) {
    GameManager* game = scene_->Manager();
    if (!game) return "no game is running (use start first)";
    if (what == "kill") {
        // Works on a copy of the list, so the loop stays valid even if a death takes the enemy out
        // of aliveEnemies.
        const std::vector<Enemy*> alive = game->battle.aliveEnemies;
        for (Enemy* enemy : alive) enemy->Die();
    } else if (what == "clear") {
        StageClearBtnClick(*game);
    } else if (what == "fail") {
        StageFailBtnClick(*game);
    } else {
        // Returns before any frame is run, so a mistyped command leaves the game as it was. A
        // non-empty result is the error text; an empty one means success.
        return "stage takes kill, clear or fail, got '" + what + "'";
    }
    Frames(1);
    return {};
}

}  // namespace ww::sim

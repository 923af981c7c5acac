// The frames of the stage loop's visible steps, from the game's start: the banner, each enemy
// on the path, the clear or the failure, and the next stage's banner. The cats' part is
// played by the test: every enemy dies as it comes, or the first one gets through.
#include <string>
#include <vector>

#include "battle/support/stage_fixture.h"
#include "platform/image.h"
#include "platform/label.h"
#include "support/step_log.h"

namespace ww {
namespace {

class StageLoopTimingTest : public StageTest {
protected:
    enum class Play { KillAll, LoseFirst };

    // Each step's frames in the first `frames` frames after opening on `stage`.
    std::vector<std::string> Steps(int stage, Play play, int frames) {
        Open(Saved(stage));
        StepLog log;
        log.Watch("fail", [this] { return game->stageFlow.stageFailImage->Shown(); });
        std::string banner;
        int shownStage = game->myInfo.stage;
        std::vector<bool> active(game->battle.enemies.size(), false);
        for (int frame = 1; frame <= frames; ++frame) {
            Frames(1);
            for (const Label* text : {game->currency.bigText, game->currency.bigText2}) {
                if (!text->Shown() || text->text == banner) continue;
                banner = text->text;
                log.Note("banner " + banner, frame);
            }
            for (size_t i = 0; i < game->battle.enemies.size(); ++i) {
                const bool now = game->battle.enemies[i]->Active();
                if (now && !active[i]) log.Note("enemy " + std::to_string(i), frame);
                active[i] = now;
            }
            if (game->myInfo.stage != shownStage) {
                shownStage = game->myInfo.stage;
                log.Note("stage " + std::to_string(shownStage), frame);
            }
            log.Look(frame);
            for (size_t i = 0; i < game->battle.enemies.size(); ++i) {
                Enemy& enemy = *game->battle.enemies[i];
                if (!enemy.Active()) continue;
                if (play == Play::KillAll) enemy.Die();
                else if (!game->stageFlow.isFail) enemy.ReachEnd();
                active[i] = enemy.Active();
            }
        }
        return log.steps;
    }
};

TEST_F(StageLoopTimingTest, AWaveStageClearedThenTheNext) {
    const std::vector<std::string> expected{
        "banner Stage 11@60", "enemy 0@150", "enemy 1@180", "enemy 2@210", "enemy 3@240",
        "enemy 4@270", "enemy 5@300", "enemy 6@330", "enemy 7@360", "enemy 8@390", "enemy 9@420",
        "enemy 10@450", "enemy 11@480", "enemy 12@510", "enemy 13@540", "enemy 14@570",
        "enemy 15@600", "enemy 16@630", "enemy 17@660", "enemy 18@690", "enemy 19@720",
        "banner Stage Clear!@733", "stage 12@733", "banner Stage 12@973", "enemy 0@1063",
        "enemy 1@1093", "enemy 2@1123", "enemy 3@1153", "enemy 4@1183"};
    EXPECT_EQ(Steps(11, Play::KillAll, 60 * 20), expected);
}

TEST_F(StageLoopTimingTest, ABossStageClearedThenTheNext) {
    const std::vector<std::string> expected{
        "banner Stage 10@60", "enemy 20@120", "banner Stage Clear!@132", "stage 11@132"};
    EXPECT_EQ(Steps(10, Play::KillAll, 60 * 8), expected);
}

TEST_F(StageLoopTimingTest, AFailedStagePlayedAgain) {
    const std::vector<std::string> expected{
        "banner Stage 4@60", "enemy 0@150", "+fail@151", "-fail@210", "enemy 0@493", "+fail@494",
        "-fail@553"};
    EXPECT_EQ(Steps(4, Play::LoseFirst, 60 * 10), expected);
}

// The game closed mid-stage takes its loop with it; the next start runs a fresh one.
TEST_F(StageLoopTimingTest, ClosingMidStageEndsTheLoop) {
    for (const double at : {0.5, 1.5, 2.7, 7.0}) {
        SCOPED_TRACE(at);
        Open(Saved(11));
        Wait(at);
        for (const auto& enemy : game->battle.enemies)
            if (enemy->Active()) enemy->Die();
        Restart();
        Wait(2.6);
        EXPECT_TRUE(game->battle.enemies.front()->Active());
        scene.Quit();
        Frames(60);
    }
}

}  // namespace
}  // namespace ww

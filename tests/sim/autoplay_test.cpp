// The autoplay: bad options are refused, and a new game is played through the tutorial and
// the first boss by taps and drags alone, one report line per cleared stage.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/sim/autoplay.h"
#include "core/game_manager.h"
#include "platform/json.h"
#include "platform/support/temp_folder.h"

namespace ww::sim {
namespace {

TEST(Autoplay, BadOptionsAreRefused) {
    const std::vector<std::vector<std::string>> cases = {
        {"--autoplay", "--stages"},        {"--autoplay", "--stages", "-3"},
        {"--autoplay", "--stages", "ten"}, {"--autoplay", "--hours", "nan"},
        {"--autoplay", "--hours", "-1"},   {"--autoplay", "--seed", "x"},
        {"--autoplay", "--fast"},
    };
    for (const auto& args : cases) {
        std::ostringstream out, err;
        EXPECT_EQ(AutoplayCommand(args, out, err), 2) << args.back();
        EXPECT_NE(err.str().find("usage: whiskerwall-sim --autoplay"), std::string::npos);
        EXPECT_TRUE(out.str().empty());
    }
}

TEST(Autoplay, PlaysANewGamePastTheTutorialAndTheFirstBoss) {
    for (const bool ads : {true, false}) {
        TempFolder data;
        std::ostringstream out, err;
        Runner runner(data.Path(), data.Path(), out, err);
        Autoplay::Options options;
        options.stages = 6;
        options.ads = ads;
        options.checks = true;
        Autoplay autoplay(runner, options, out, err);
        ASSERT_EQ(autoplay.Run(), 0) << err.str();
        EXPECT_EQ(autoplay.StagesCleared(), 6);

        const GameManager& game = *runner.Scene().Manager();
        EXPECT_EQ(game.myInfo.stage, 7);
        EXPECT_EQ(game.myInfo.tutorial, 3);  // every tutorial step was done by hand
        // One line per cleared stage, in order, with the game time running on.
        std::istringstream lines(out.str());
        std::string line;
        int stage = 0;
        double hours = 0;
        while (std::getline(lines, line)) {
            const Json report = Json::parse(line);
            EXPECT_EQ(report["stage"].get<int>(), ++stage) << line;
            EXPECT_GT(report["gameHours"].get<double>(), hours) << line;
            hours = report["gameHours"].get<double>();
            EXPECT_GE(report["bestGrade"].get<int>(), 1) << line;
        }
        EXPECT_EQ(stage, 6);
    }
}

}  // namespace
}  // namespace ww::sim

// The autoplay: bad options are refused, a new game is played through the tutorial and the
// first boss by taps and drags alone, one report line per cleared stage; the summon grade is
// levelled when its copies are there, and a stop request ends the run.
#include <gtest/gtest.h>

#include <csignal>
#include <sstream>
#include <string>
#include <vector>

#include "app/sim/autoplay.h"
#include "app/sim/script.h"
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

TEST(Autoplay, LevelsTheSummonGradeWhenItsCopiesAreThere) {
    TempFolder data;
    std::ostringstream out, err;
    {
        Runner setup(data.Path(), data.Path(), out, err);
        const ParsedScript script = ParseScript(
            "start\nset stage 8\nset tutorial 3\nset star 1000\nset cardDatas.24.curCnt 3\nquit\n");
        for (const ScriptLine& line : script.lines) {
            int status = 0;
            ASSERT_EQ(setup.RunLine(line, status), "") << line.command;
        }
    }
    Runner runner(data.Path(), data.Path(), out, err);
    Autoplay::Options options;
    options.stages = 8;
    Autoplay autoplay(runner, options, out, err);
    ASSERT_EQ(autoplay.Run(), 0) << err.str();
    const MyInfo& info = runner.Scene().Manager()->myInfo;
    EXPECT_GE(info.cardDatas[24].level, 2);
    EXPECT_EQ(info.makeGrade, info.cardDatas[24].level);
}

TEST(Autoplay, EndsWhenAskedToStop) {
    TempFolder data;
    std::ostringstream out, err;
    Runner runner(data.Path(), data.Path(), out, err);
    const volatile std::sig_atomic_t stop = 1;
    Autoplay::Options options;
    options.stages = 100;
    options.stopRequested = &stop;
    Autoplay autoplay(runner, options, out, err);
    EXPECT_EQ(autoplay.Run(), Autoplay::kStopped);
    EXPECT_EQ(autoplay.StagesCleared(), 0);
    EXPECT_NE(err.str().find("stopped at stage 1"), std::string::npos) << err.str();
}

}  // namespace
}  // namespace ww::sim

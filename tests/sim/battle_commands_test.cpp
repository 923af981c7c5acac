// The runner's debug sends: bad words stop the script with a reason, good ones send enemies
// that `print state` lists.
#include <gtest/gtest.h>

#include <sstream>

#include "app/sim/runner.h"
#include "platform/support/temp_folder.h"

namespace ww::sim {
namespace {

TEST(BattleCommands, BadDebugLinesStopWithTheirReason) {
    const struct {
        const char* script;
        const char* error;
    } cases[] = {
        {"debug wave 3 20 1\n", "line 1: no game is running"},
        {"start\ndebug wave 3 20\n", "line 2: debug takes 'wave COUNT HP TYPE' or 'boss TYPE HP'"},
        {"start\ndebug storm 3 20 1\n", "line 2: debug takes"},
        {"start\ndebug wave -1 20 1\n", "line 2: debug wave takes a count from 0 to 1000"},
        {"start\ndebug wave 3 20 7\n", "line 2: the element is a number from 0 to 6, got '7'"},
        {"start\ndebug wave 3 lots 1\n", "line 2: hit points are a whole number above 0"},
        {"start\ndebug boss 2 0\n", "line 2: hit points are a whole number above 0, got '0'"},
        {"start\ndebug boss x 10\n", "line 2: the element is a number from 0 to 6, got 'x'"},
        {"debug\n", "line 1: 'debug' takes 3 to 4 word(s), got 0"},
    };
    for (const auto& c : cases) {
        TempFolder data;
        std::ostringstream out, err;
        Runner runner(data.Path(), data.Path(), out, err);
        EXPECT_EQ(runner.Run(ParseScript(c.script)), Runner::kBadLine) << c.script;
        // Searching backwards from position 0 matches only at the start, so c.error may be just
        // the beginning of the message.
        EXPECT_EQ(err.str().rfind(c.error, 0), 0u) << c.script << " gave " << err.str();
    }
}

// The first enemy comes at once and the next at 0.5 and 1 s, so after 1.2 s three of the four are
// there and the boss takes index 3. The hit points have 30 digits, more than a 64-bit integer
// holds, and are compared as a string.
TEST(BattleCommands, AWaveComesOneEnemyEveryHalfSecondAndTheBossAtOnce) {
    TempFolder data;
    std::ostringstream out, err;
    Runner runner(data.Path(), data.Path(), out, err);
    const char* script =
        "start\nwait 3\n"
        "debug wave 4 123456789012345678901234567890 3\nwait 1.2\n"
        "expect state.aliveEnemies == 3\nexpect state.enemies.2.type == 3\n"
        "expect state.enemies.0.hp == \"123456789012345678901234567890\"\n"
        "debug boss 6 999\n"
        "expect state.enemies.3.boss == true\nexpect state.enemies.3.type == 6\n"
        "expect state.enemyType == 6\n";
    EXPECT_EQ(runner.Run(ParseScript(script)), 0) << err.str();
}

}  // namespace
}  // namespace ww::sim

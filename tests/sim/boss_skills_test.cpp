// Every boss uses its skill in an ordinary boss stage: the stage flow sends the boss of the
// stage box's element onto the first chapter's map, six cats shoot at it, and the runner sees
// the skill's effect, and what the skill did, while the boss is still on the path.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/sim/runner.h"
#include "platform/json.h"
#include "platform/support/temp_folder.h"

namespace ww::sim {
namespace {

// Stage 10 of a player past the tutorial, a grade-2 fire cat on each of six field slots, and
// the boss box of the element under test. The boss enters two seconds after the restart.
std::string BossStage(int element, const char* bossHp) {
    std::string script =
        "clock 2026-12-24 09:00:00\nseed 3\nstart\nset stage 10\nset tutorial 3\n"
        "set firstTutorial [1, 1, 1, 1, 1, 1, 1, 1, 1]\nset fieldSlotCnt 6\n"
        "set logOutTimes [2026, 12, 24, 9, 0, 0]\n";
    for (int slot = 15; slot <= 20; ++slot)
        script += "set slotDatas." + std::to_string(slot) + " {\"slotID\":" + std::to_string(slot) +
                  ",\"isCat\":1,\"catID\":0,\"catGrade\":2}\n";
    script += "set stageDescs [0, 0, 0, 0, " + std::to_string(element) + "]\n";
    script += std::string("set bossHpstr \"") + bossHp + "\"\nrestart\nwait 2\n";
    script += "expect state.stage.isBossStage == true\n";
    script += "expect state.enemies.0.type == " + std::to_string(element) + "\n";
    return script;
}

// The boss's hit points in a printed enemy list; -1 when the boss has left the path.
long BossHp(const Json& enemies) {
    for (const Json& enemy : enemies)
        if (enemy["boss"] == true) return std::stol(enemy["hp"].get<std::string>());
    return -1;
}

// The grade-1 cats of a printed board.
int GradeOneCats(const Json& board) {
    int count = 0;
    for (const Json& slot : board)
        if (slot["cat"].is_object() && slot["cat"]["grade"] == 1) ++count;
    return count;
}

TEST(BossSkills, EachBossUsesItsSkillInAnOrdinaryBossStage) {
    const struct {
        int element;
        float skillAt;        // seconds after the boss came
        float seenAfter;      // seconds after the skill its effect is in play
        const char* effect;
        const char* outcome;  // what the skill did, as the runner sees it then
        bool heals;           // the boss has more hit points after its skill than before
        int gradeOneCats;     // the cats that lost a grade
    } cases[] = {
        {1, 8, 0.6f, "healEffect", "", true, 0},
        {2, 8, 0.6f, "callEffect", "expect state.stage.aliveEnemies == 2\n", false, 0},
        {3, 8, 0.6f, "Silence", "expect state.effects.iceEffect == 1\n", false, 0},
        {4, 8, 0.1f, "gustEffect", "expect state.enemies.0.moveSpeed == 4\n", false, 0},
        {5, 7, 0.1f, "dashEffect", "expect state.enemies.0.moveSpeed == 30\n", false, 0},
        {6, 10, 0.6f, "gradeDownEffect", "", false, 1},
    };
    for (const auto& c : cases) {
        const std::string effect = std::string("state.effects.") + c.effect;
        // 500 hit points: the cats take the fire boss below nine tenths before its skill.
        std::string script = BossStage(c.element, "500");
        script += "wait " + std::to_string(c.skillAt - 0.2f) + "\nexpect " + effect + " == 0\n";
        script += "print state.enemies\n";
        script += "wait " + std::to_string(0.2f + c.seenAfter) + "\nexpect " + effect + " >= 1\n";
        script += c.outcome;
        script += "print state.enemies\nprint board\n";
        TempFolder data;
        std::ostringstream out, err;
        Runner runner(data.Path(), data.Path(), out, err);
        ASSERT_EQ(runner.Run(ParseScript(script)), 0) << c.effect << ": " << err.str();
        std::istringstream lines(out.str());
        std::string before, after, board;
        std::getline(lines, before);
        std::getline(lines, after);
        std::getline(lines, board);
        const long hpBefore = BossHp(Json::parse(before));
        const long hpAfter = BossHp(Json::parse(after));
        EXPECT_GT(hpAfter, 0) << c.effect << ": the boss is still on the path";
        EXPECT_EQ(hpAfter > hpBefore, c.heals) << c.effect << ": " << hpBefore << " then " << hpAfter;
        EXPECT_EQ(GradeOneCats(Json::parse(board)), c.gradeOneCats) << c.effect;
    }
}

}  // namespace
}  // namespace ww::sim

/*
 * Feeds short scripts to a runner and checks its status, its output and its error text. Every test
 * goes through one helper that parses the text, runs it and returns all three results. The scripts
 * carry their own expectations, so a status of 0 also proves that each expect line in them held.
 */
#include "app/sim/runner.h"

#include <gtest/gtest.h>

#include <sstream>

#include "platform/support/temp_folder.h"

namespace ww::sim {
namespace {

struct RunResult {
    int status;
    std::string out;
    std::string err;
};

// Each call builds a new runner, so the frame count starts at 0 again, while the data folder
// belongs to the caller.
RunResult RunScript(const TempFolder& data, const std::string& text) {
    std::ostringstream out, err;
    Runner runner(data.Path(), data.Path(), out, err);
    const int status = runner.Run(ParseScript(text));
    return {status, out.str(), err.str()};
}

TEST(Runner, ExpectationsPassFailAndExplain) {
    TempFolder data;
    EXPECT_EQ(RunScript(data, "frames 3\nexpect state.frame == 3\n").status, 0);

    const RunResult failed = RunScript(data, "frames 2\nexpect state.frame >= 5\nframes 1\n");
    EXPECT_EQ(failed.status, Runner::kExpectFailed);
    // The message gives the script line, the condition as written and the value found, here 2
    // after two frames.
    EXPECT_EQ(failed.err, "line 2: expected state.frame >= 5, but it is 2\n");
}

TEST(Runner, BadLinesStopWithTheirNumberAndReason) {
    // Unknown commands are found while parsing and the other errors while running, yet both come
    // back as the same status with the same line prefix.
    const struct {
        const char* script;
        const char* error;
    } cases[] = {
        {"frames 2\nframes x\n", "line 2: frames takes a whole number of frames, got 'x'"},
        {"clock 2026-02-30 10:00:00\n", "line 1: clock takes YYYY-MM-DD HH:MM:SS, got '2026-02-30 10:00:00'"},
        {"ads Osprey ready\n", "line 1: no advertisement network 'Osprey'"},
        {"ads Kestrel maybe\n", "line 1: ads takes ready or unready, got 'maybe'"},
        {"language Klingon\n", "line 1: unknown language 'Klingon'"},
        {"expect cash == 4\n", "line 1: no game is running (use start first)"},
        {"tap makeBtn\n", "line 1: no shown, tappable node 'makeBtn'"},
        {"expect state.nothing == 1\n", "line 1: nothing at 'state.nothing'"},
        {"expect state.frame ~ 1\n", "line 1: cannot compare 0 ~ 1"},
        {"savefile missing.txt\n", "line 1: cannot read save file 'missing.txt'"},
        {"wait -1\n", "line 1: wait takes seconds, got '-1'"},
        {"start\nset cash \"lots\"\n", "line 2: cannot set cash to \"lots\": "},
        {"jump\n", "line 1: unknown command 'jump'"},
    };
    for (const auto& c : cases) {
        TempFolder data;
        const RunResult result = RunScript(data, c.script);
        EXPECT_EQ(result.status, Runner::kBadLine) << c.script;
        // Only the beginning is compared, because some messages go on with a detail, as after
        // "cannot set cash to" with its value and colon.
        EXPECT_EQ(result.err.rfind(c.error, 0), 0u) << c.script << " gave " << result.err;
    }
}

TEST(Runner, WaitRoundsUpToWholeFrames) {
    TempFolder data;
    // At 60 frames a second, 1 s is 60 frames. 0.01 s is 0.6 of a frame and becomes one whole
    // frame, giving 61, and 0 s adds none.
    EXPECT_EQ(RunScript(data, "wait 1\nexpect state.frame == 60\nwait 0.01\n"
                              "expect state.frame == 61\nwait 0\nexpect state.frame == 61\n")
                  .status,
              0);
}

TEST(Runner, PrintWritesOneJsonLine) {
    TempFolder data;
    const RunResult result = RunScript(data, "start\nprint stage\nprint cardDatas.24.maxLevel\n");
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "1\n999\n");
}

TEST(Runner, SetChangesTheRecordInPlace) {
    TempFolder data;
    // A path works with or without the "record." prefix: star is set with it and read without it.
    // The last line fails on purpose, and its number 6 shows that the five lines before it passed.
    const RunResult result =
        RunScript(data, "start\nset cardDatas.24.level 5\nset record.star 70\n"
                        "expect cardDatas.24.level == 5\nexpect star == 70\n"
                        "set nothing.here 1\n");
    EXPECT_EQ(result.status, Runner::kBadLine);
    EXPECT_EQ(result.err, "line 6: the record has no field 'nothing.here'\n");
}

}  // namespace
}  // namespace ww::sim

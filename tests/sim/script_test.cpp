/*
 * Checks how script text becomes numbered commands with their words, without running any of them.
 * Parsing either yields all the lines and an empty error, or an error and no lines.
 */
#include "app/sim/script.h"

#include <gtest/gtest.h>

namespace ww::sim {
namespace {

TEST(Script, ParsesCommandsCommentsAndQuotedWords) {
    const ParsedScript script = ParseScript(
        "# a scenario\n"
        "seed 42\n"
        "\n"
        "clock 2026-12-24 09:00:00   # morning\n"
        "expect record.Version == \"0.1 beta\"\r\n"
        "frames 3");
    ASSERT_EQ(script.error, "");
    ASSERT_EQ(script.lines.size(), 4u);
    EXPECT_EQ(script.lines[0].number, 2);
    EXPECT_EQ(script.lines[0].command, "seed");
    EXPECT_EQ(script.lines[1].args, (std::vector<std::string>{"2026-12-24", "09:00:00"}));
    // The quotes stay in the word, its inner space does not split it, and the carriage return is
    // gone.
    EXPECT_EQ(script.lines[2].args[2], "\"0.1 beta\"");
    EXPECT_EQ(script.lines[3].number, 6);
}

TEST(Script, BadLinesNameTheirLineAndReason) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"seed 1\nfly away\n", "line 2: unknown command 'fly'"},
        {"frames\n", "line 1: 'frames' takes 1 word(s), got 0"},
        {"\n\nclock a b c\n", "line 3: 'clock' takes 1 to 2 word(s), got 3"},
        {"expect state.x == \"open\n", "line 1: unterminated quote"},
    };
    for (const auto& c : cases) {
        const ParsedScript script = ParseScript(c.text);
        EXPECT_EQ(script.error, c.error) << c.text;
        // One bad line discards the good ones too, such as the "seed 1" before "fly away".
        EXPECT_TRUE(script.lines.empty());
    }
}

TEST(Script, SetAndExpectTakeTheRestOfTheLineAsTheirValue) {
    const ParsedScript script =
        ParseScript("expect nodes == [\"a b\", \"c\"]\nset selectCats [0, 4]\n");
    ASSERT_EQ(script.error, "");
    // The value keeps its spaces, so a JSON array needs no quotes around it.
    EXPECT_EQ(script.lines[0].args,
              (std::vector<std::string>{"nodes", "==", "[\"a b\", \"c\"]"}));
    EXPECT_EQ(script.lines[1].args, (std::vector<std::string>{"selectCats", "[0, 4]"}));
    // An empty rest of the line counts as no word.
    EXPECT_EQ(ParseScript("expect a ==\n").error, "line 1: 'expect' takes 3 word(s), got 2");
}

TEST(Script, EmptyScriptHasNoLines) {
    EXPECT_TRUE(ParseScript("").lines.empty());
    EXPECT_EQ(ParseScript("# nothing\n\n").error, "");
}

}  // namespace
}  // namespace ww::sim

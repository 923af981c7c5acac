/*
 * Feeds argument lists, without the program's name, to ParseOptions and checks the options or the
 * error that come back. An empty error means the line was accepted. Taps, drags and back key
 * presses are scripted against frame numbers, which start at 1.
 */
#include "app/sdl/options.h"

#include <gtest/gtest.h>

namespace ww::sdl {
namespace {

TEST(Options, DefaultsOpenAPortraitWindowThatRunsUntilQuit) {
    const ParsedOptions parsed = ParseOptions({});
    ASSERT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.options.windowWidth, 540);
    EXPECT_EQ(parsed.options.windowHeight, 960);
    // Zero stands for no limit and is reached only by leaving the option out: "--frames 0" is
    // refused below.
    EXPECT_EQ(parsed.options.frames, 0);
    EXPECT_TRUE(parsed.options.dataFolder.empty());
    EXPECT_TRUE(parsed.options.screenshot.empty());
}

TEST(Options, ReadsEveryOptionAndRepeatedTaps) {
    // Options given twice add up in the order they were written, while the explicit 12 frames take
    // the place of the screenshot's default of 90. A tap reads x,y@frame, and its coordinates may
    // have fractions.
    const ParsedOptions parsed =
        ParseOptions({"--window", "720x1280", "--data-dir", "/tmp/d", "--screenshot", "a.png",
                      "--frames", "12", "--tap-at", "540,960@3", "--tap-at", "10.5,20@4",
                      "--back-at", "5", "--back-at", "9"});
    ASSERT_EQ(parsed.error, "");
    const Options& o = parsed.options;
    EXPECT_EQ(o.windowWidth, 720);
    EXPECT_EQ(o.windowHeight, 1280);
    EXPECT_EQ(o.dataFolder, "/tmp/d");
    EXPECT_EQ(o.screenshot, "a.png");
    EXPECT_EQ(o.frames, 12);
    EXPECT_EQ(o.taps, (std::vector<ScriptedTap>{{{540, 960}, 3}, {{10.5f, 20}, 4}}));
    EXPECT_EQ(o.backKeyFrames, (std::vector<int>{5, 9}));
}

TEST(Options, ReadsDragsFromTheirFirstToTheirLastFrame) {
    // Written as start>end@first-last, so the first drag goes from (358, 778) to (525, 1317) over
    // frames 40 to 70.
    const ParsedOptions parsed =
        ParseOptions({"--drag-at", "358,778>525,1317@40-70", "--drag-at", "1,2>3.5,4@5-6"});
    ASSERT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.options.drags, (std::vector<ScriptedDrag>{{{358, 778}, {525, 1317}, 40, 70},
                                                               {{1, 2}, {3.5f, 4}, 5, 6}}));
}

TEST(Options, AScreenshotWithoutAFrameCountTakesNinetyFrames) {
    EXPECT_EQ(ParseOptions({"--screenshot", "s.png"}).options.frames, 90);
}

// Three kinds of error: a bad value is quoted along with its option, a missing value names the
// option, and an unknown word is named by itself. Sizes and frame numbers must be above zero, and
// a drag must end on a later frame than it starts, so 6-6 is refused.
TEST(Options, BadLinesSayWhatIsWrong) {
    const struct {
        std::vector<std::string> args;
        const char* error;
    } cases[] = {
        {{"--window", "540"}, "bad value '540' for --window"},
        {{"--window", "0x960"}, "bad value '0x960' for --window"},
        {{"--window", "540x-1"}, "bad value '540x-1' for --window"},
        {{"--frames", "0"}, "bad value '0' for --frames"},
        {{"--frames", "ten"}, "bad value 'ten' for --frames"},
        {{"--tap-at", "10,20"}, "bad value '10,20' for --tap-at"},
        {{"--tap-at", "10@3,20"}, "bad value '10@3,20' for --tap-at"},
        {{"--tap-at", "10,20@0"}, "bad value '10,20@0' for --tap-at"},
        {{"--drag-at", "1,2>3,4@5"}, "bad value '1,2>3,4@5' for --drag-at"},
        {{"--drag-at", "1,2@5-6"}, "bad value '1,2@5-6' for --drag-at"},
        {{"--drag-at", "1,2>3,4@6-6"}, "bad value '1,2>3,4@6-6' for --drag-at"},
        {{"--drag-at", "1,2>3@5-9"}, "bad value '1,2>3@5-9' for --drag-at"},
        {{"--back-at", "0"}, "bad value '0' for --back-at"},
        {{"--back-at", "x"}, "bad value 'x' for --back-at"},
        {{"--data-dir"}, "--data-dir needs a value"},
        {{"--fullscreen", "yes"}, "unknown option '--fullscreen'"},
        {{"stray"}, "unexpected argument 'stray'"},
    };
    // Several cases share an option; the expected error in the failure output tells them apart.
    for (const auto& c : cases) EXPECT_EQ(ParseOptions(c.args).error, c.error) << c.args[0];
}

TEST(Options, HelpIsAskedFor) { EXPECT_TRUE(ParseOptions({"--help"}).options.help); }

// "--frames" follows directly to show that "--debug" does not swallow the next word as its value.
TEST(Options, DebugControlsAreAskedForWithoutAValue) {
    const ParsedOptions parsed = ParseOptions({"--debug", "--frames", "3"});
    EXPECT_EQ(parsed.error, "");
    EXPECT_TRUE(parsed.options.debug);
    EXPECT_EQ(parsed.options.frames, 3);
    EXPECT_FALSE(ParseOptions({}).options.debug);
}

}  // namespace
}  // namespace ww::sdl

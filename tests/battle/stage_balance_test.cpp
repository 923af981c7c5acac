/*
 * Checks how the stage settings are read from JSON and how chapters are cut out of them. Loading
 * finds config/balance.json below a resource folder, while parsing works on text alone, and both
 * return usable settings together with a problem text that is empty when nothing was refused. A
 * value that fails its check falls back to the built-in one without dragging the others along. The
 * list of chapter ends then serves to work out the first and last stage of a chapter.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "battle/stage_balance.h"
#include "platform/support/temp_folder.h"

namespace ww {
namespace {

TEST(StageBalanceTest, ShippedFileGivesTheFirstSettings) {
    // Filled beforehand, so that an empty text afterwards proves that a good load clears it.
    std::string problem = "untouched";
    const StageBalance balance = LoadStageBalance(Resources(), problem);
    EXPECT_EQ(problem, "");
    EXPECT_EQ(balance.enemyCnt, 20);
    EXPECT_EQ(balance.lastStage, 2000);
    ASSERT_EQ(balance.chapterFirstStages.size(), 21u);
    EXPECT_EQ(balance.chapterFirstStages.front(), 50);
    EXPECT_EQ(balance.chapterFirstStages[1], 100);
    EXPECT_EQ(balance.chapterFirstStages.back(), 2000);
    // The numbers form two ratios, ordinary enemies first and the boss second. Each must be above
    // one, or hit points would not grow from stage to stage.
    EXPECT_GT(balance.hpIncrease[0], balance.hpIncrease[1]);
    EXPECT_GT(balance.hpIncrease[2], balance.hpIncrease[3]);
}

// Each bad value is refused on its own: the others are still taken.
TEST(StageBalanceTest, BadValuesKeepTheirBuiltInValue) {
    const StageBalance builtIn;
    struct Case {
        const char* text;
        const char* refused;  // a word of the problem, or "" for none
        int enemyCnt;
        int lastStage;
    };
    // The enemy counts 0 and 21 are refused, 21 being one more than the ordinary enemies in the
    // pool. A ratio of 2/2 brings no growth, a list of three lacks the boss's divisor, and chapter
    // ends must rise. A last stage of 21 is refused where 20 passes with the same chapter list.
    // Text that is no JSON object leaves every value built in.
    const Case cases[] = {
        {R"({"enemyCnt": 12, "hpIncrease": [3, 2, 5, 4], "chapterFirstStages": [10, 20],
             "lastStage": 20})", "", 12, 20},
        {R"({"enemyCnt": 0, "hpIncrease": [3, 2, 5, 4], "chapterFirstStages": [10],
             "lastStage": 20})", "enemyCnt", builtIn.enemyCnt, 20},
        {R"({"enemyCnt": 21, "hpIncrease": [3, 2, 5, 4], "chapterFirstStages": [10],
             "lastStage": 20})", "enemyCnt", builtIn.enemyCnt, 20},
        {R"({"enemyCnt": 9, "hpIncrease": [2, 2, 5, 4], "chapterFirstStages": [10],
             "lastStage": 20})", "hpIncrease", 9, 20},
        {R"({"enemyCnt": 9, "hpIncrease": [3, 2, 5], "chapterFirstStages": [10],
             "lastStage": 20})", "hpIncrease", 9, 20},
        {R"({"enemyCnt": 9, "hpIncrease": [3, 2, 5, 4], "chapterFirstStages": [10, 7],
             "lastStage": 20})", "chapterFirstStages", 9, 20},
        {R"({"enemyCnt": 9, "hpIncrease": [3, 2, 5, 4], "chapterFirstStages": [20, 10],
             "lastStage": 20})", "chapterFirstStages", 9, 20},
        {R"({"enemyCnt": 9, "hpIncrease": [3, 2, 5, 4], "chapterFirstStages": [10],
             "lastStage": 21})", "lastStage", 9, builtIn.lastStage},
        {R"({"enemyCnt": "9", "hpIncrease": [3, 2, 5, 4], "chapterFirstStages": [10],
             "lastStage": 20})", "enemyCnt", builtIn.enemyCnt, 20},
        {R"({"hpIncrease": [3, 2, 5, 4], "chapterFirstStages": [10], "lastStage": 20})",
         "enemyCnt is missing", builtIn.enemyCnt, 20},
        {R"([1, 2])", "JSON object", builtIn.enemyCnt, builtIn.lastStage},
        {R"({"enemyCnt": 9,)", "JSON object", builtIn.enemyCnt, builtIn.lastStage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string problem;
        const StageBalance balance = ParseStageBalance(c.text, problem);
        if (*c.refused) EXPECT_NE(problem.find(c.refused), std::string::npos) << problem;
        else EXPECT_EQ(problem, "");
        EXPECT_EQ(balance.enemyCnt, c.enemyCnt);
        EXPECT_EQ(balance.lastStage, c.lastStage);
    }
}

TEST(StageBalanceTest, MissingFileIsToldAndTheBuiltInValuesPlay) {
    TempFolder folder;
    // The folder exists and only the file is absent, so the problem is about the file.
    std::filesystem::create_directories(folder / "config");
    std::string problem;
    const StageBalance balance = LoadStageBalance(Resources(folder.Path()), problem);
    EXPECT_NE(problem.find("config/balance.json is missing"), std::string::npos);
    EXPECT_EQ(balance.chapterFirstStages, StageBalance::DefaultChapterEnds());
    EXPECT_EQ(balance.lastStage, 2000);

    // The unnamed stream closes at the end of this statement, so the text is on disk before the
    // next load reads it.
    std::ofstream(folder / "config" / "balance.json") << "{ not json";
    LoadStageBalance(Resources(folder.Path()), problem);
    EXPECT_NE(problem.find("config/balance.json: not a JSON object"), std::string::npos);
}

TEST(StageBalanceTest, ChapterSpansFollowTheChapterEnds) {
    const std::vector<int> ends = StageBalance::DefaultChapterEnds();
    struct Case {
        int chapter, first, last;
    };
    // A chapter starts one past the end before it: chapter 12 follows 1100 and so runs from 1101
    // to 1200. Chapter 0 has no predecessor and starts at 1. Numbers outside the list give 0 to 0
    // instead of reading past its ends.
    for (const Case c : {Case{0, 1, 50}, Case{1, 51, 100}, Case{2, 101, 200}, Case{12, 1101, 1200},
                         Case{20, 1901, 2000}, Case{21, 0, 0}, Case{-1, 0, 0}}) {
        SCOPED_TRACE(c.chapter);
        const StageSpan span = ChapterStages(ends, c.chapter);
        EXPECT_EQ(span.first, c.first);
        EXPECT_EQ(span.last, c.last);
    }
}

}  // namespace
}  // namespace ww

// The stage flow's tuning values that the game's rules leave open: the wave size after a
// fresh start, the hit-point growth per cleared stage, the boss stages that end the chapters
// and the last stage. They live in "config/balance.json"; a missing or broken file, or a
// value out of range, leaves the built-in value below in place and says why.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/resources.h"

namespace ww {

struct StageBalance {
    static constexpr int kMostEnemies = 20;  // the ordinary entries of the enemy pool

    // Ordinary enemies per wave until a first-life set-up step sets it, and in later lives.
    int enemyCnt = 20;
    // Per cleared stage: ordinary hit points x h0 / h1, boss hit points x h2 / h3 (and at
    // least one more). 3 % a stage keeps all 2,000 stages within reach; docs/balance says why.
    std::array<int, 4> hpIncrease{103, 100, 103, 100};
    // The boss stages that end a chapter, rising: chapter 0 is stages 1-50, chapter 1
    // 51-100, then a hundred stages each up to 2000.
    std::vector<int> chapterFirstStages = DefaultChapterEnds();
    // The campaign's final boss stage: clearing it offers the rebirth instead of a box.
    int lastStage = 2000;

    static std::vector<int> DefaultChapterEnds();
};

// Reads the values from a JSON text; `problem` tells what was refused (empty when all was
// taken). Each value is checked on its own, so one bad entry keeps the others.
StageBalance ParseStageBalance(std::string_view text, std::string& problem);

// "config/balance.json" of the game's assets.
StageBalance LoadStageBalance(const Resources& resources, std::string& problem);

// First and last stage of `chapter` by the chapter ends; {0, 0} for a chapter past the list.
struct StageSpan {
    int first = 0;
    int last = 0;
};
StageSpan ChapterStages(const std::vector<int>& chapterEnds, int chapter);

}  // namespace ww

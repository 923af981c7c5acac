/*
 * Reads the stage balance from a JSON file and works out which stages a chapter spans. Parsing
 * starts from a StageBalance with the built-in values, and each reader replaces its own field only
 * after the whole entry has passed its checks, so one bad entry leaves the others usable.
 * Complaints gather in a single `problem` string, which stays empty when everything was accepted.
 * LoadStageBalance adds the file access and the reporting, and returns a usable balance in every
 * case.
 */
#include "battle/stage_balance.h"

#include <cstdint>

#include "platform/json.h"

namespace ww {

namespace {

// Far beyond any campaign, small enough that no stage arithmetic overflows.
constexpr std::int64_t kMostStage = 1'000'000;
constexpr std::int64_t kMostRatio = 1'000'000;

// Joins complaints with "; " so that one pass reports every bad entry, not just the first.
void Refuse(std::string& problem, const std::string& why) {
    problem += problem.empty() ? why : "; " + why;
}

// The type is checked before the value is read, and the upper bound ensures that callers can read
// the same value as an int. Stages 5 and 50 pass; 0, 7 and "50" do not.
bool IsBossStage(const Json& value) {
    if (!value.is_number_integer()) return false;
    const auto stage = value.get<std::int64_t>();
    return stage >= 5 && stage <= kMostStage && stage % 5 == 0;
}

void ReadEnemyCnt(const Json& doc, StageBalance& out, std::string& problem) {
    const auto it = doc.find("enemyCnt");
    if (it == doc.end()) return Refuse(problem, "enemyCnt is missing");
    if (!it->is_number_integer() || it->get<std::int64_t>() < 1 ||
        it->get<std::int64_t>() > StageBalance::kMostEnemies)
        return Refuse(problem, "enemyCnt must be a whole number from 1 to " +
                                   std::to_string(StageBalance::kMostEnemies));
    out.enemyCnt = it->get<int>();
}

// Both ratios must make hit points grow: h0 > h1 and h2 > h3, all positive.
void ReadHpIncrease(const Json& doc, StageBalance& out, std::string& problem) {
    // A ratio of 11 to 10 passes, while 10 to 10 is refused because hit points would stand still.
    const auto it = doc.find("hpIncrease");
    if (it == doc.end()) return Refuse(problem, "hpIncrease is missing");
    const std::string rule = "hpIncrease must be four whole numbers from 1 to " +
                             std::to_string(kMostRatio) + " with h0 > h1 and h2 > h3";
    if (!it->is_array() || it->size() != 4) return Refuse(problem, rule);
    // Filled aside, so a bad fourth number does not leave three new ratios mixed with an old one.
    std::array<int, 4> ratios{};
    for (size_t i = 0; i < 4; ++i) {
        const Json& value = (*it)[i];
        if (!value.is_number_integer() || value.get<std::int64_t>() < 1 ||
            value.get<std::int64_t>() > kMostRatio)
            return Refuse(problem, rule);
        ratios[i] = value.get<int>();
    }
    if (ratios[0] <= ratios[1] || ratios[2] <= ratios[3]) return Refuse(problem, rule);
    out.hpIncrease = ratios;
}

void ReadChapterEnds(const Json& doc, StageBalance& out, std::string& problem) {
    const auto it = doc.find("chapterFirstStages");
    if (it == doc.end()) return Refuse(problem, "chapterFirstStages is missing");
    const char* rule = "chapterFirstStages must be rising boss stages (multiples of 5)";
    if (!it->is_array() || it->empty()) return Refuse(problem, rule);
    std::vector<int> ends;
    for (const Json& value : *it) {
        // The first test also guards the second: the value is read as an int only once it is known
        // to be a whole number in range. For 50, 100, 100 the last entry is refused because it
        // does not rise, and the whole list with it.
        if (!IsBossStage(value) || (!ends.empty() && value.get<int>() <= ends.back()))
            return Refuse(problem, rule);
        ends.push_back(value.get<int>());
    }
    out.chapterFirstStages = std::move(ends);
}

void ReadLastStage(const Json& doc, StageBalance& out, std::string& problem) {
    const auto it = doc.find("lastStage");
    if (it == doc.end()) return Refuse(problem, "lastStage is missing");
    if (!IsBossStage(*it)) return Refuse(problem, "lastStage must be a boss stage (a multiple of 5)");
    out.lastStage = it->get<int>();
}

}  // namespace

// Gives 50, 100, 200 and so on up to 2000, 21 chapters in all; the first two span 50 stages each
// and the later ones 100.
std::vector<int> StageBalance::DefaultChapterEnds() {
    std::vector<int> ends{50};
    for (int end = 100; end <= 2000; end += 100) ends.push_back(end);
    return ends;
}

StageBalance ParseStageBalance(std::string_view text, std::string& problem) {
    problem.clear();
    StageBalance balance;
    const std::optional<Json> doc = ParseJson(text);
    if (!doc || !doc->is_object()) {
        // Without an object there is nothing to look up, so this is the only complaint and every
        // field keeps its built-in value.
        problem = "not a JSON object; the built-in values are used";
        return balance;
    }
    ReadEnemyCnt(*doc, balance, problem);
    ReadHpIncrease(*doc, balance, problem);
    ReadChapterEnds(*doc, balance, problem);
    ReadLastStage(*doc, balance, problem);
    return balance;
}

StageBalance LoadStageBalance(const Resources& resources, std::string& problem) {
    constexpr const char* kFile = "config/balance.json";
    const FileRead read = resources.Read(kFile);
    if (!read.bytes) {
        problem = std::string(kFile) + " is " + read.problem + "; the built-in values are used";
        resources.Report(kFile, "is " + read.problem + "; the built-in values are used");
        return StageBalance{};
    }
    StageBalance balance = ParseStageBalance(*read.bytes, problem);
    if (!problem.empty()) {
        // Reported before the file name is put in front, since Report receives the name
        // separately.
        resources.Report(kFile, "is damaged: " + problem);
        problem = std::string(kFile) + ": " + problem;
    }
    return balance;
}

// Each chapter begins one stage after the previous one ends. With ends 50, 100, 200, chapter 0 is
// 1 to 50, chapter 1 is 51 to 100 and chapter 2 is 101 to 200. A chapter outside the list gives a
// default StageSpan.
StageSpan ChapterStages(const std::vector<int>& chapterEnds, int chapter) {
    if (chapter < 0 || static_cast<size_t>(chapter) >= chapterEnds.size()) return {};
    const int first = chapter == 0 ? 1 : chapterEnds[static_cast<size_t>(chapter) - 1] + 1;
    return {first, chapterEnds[static_cast<size_t>(chapter)]};
}

}  // namespace ww

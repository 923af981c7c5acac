// Crafted saves played: each holds one counter at an end of the int range or at -1, and the
// game starts on it, summons, clears a stage, saves and starts again. Nothing overflows (the
// sanitizer build runs this table) and what is saved is a sound record.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "battle/support/stage_fixture.h"
#include "core/record_repair.h"
#include "platform/json.h"

namespace ww {
namespace {

class CraftedSaveTest : public StageTest {
protected:
    // Saves the record of `stage` with the value at `path` (keys and list indices) replaced.
    void WriteCrafted(int stage, const std::vector<std::string>& path, long long value) {
        MyInfo info = Saved(stage);
        info.cash = 5000;
        Put(info, 15, 0, 3);
        Json json = Json::parse(RecordToJson(info));
        Json* at = &json;
        for (const std::string& step : path)
            at = at->is_array() ? &(*at)[std::stoul(step)] : &(*at)[step];
        *at = value;
        ASSERT_TRUE(WriteFileAtomically(data.Path() / kSaveFileName, EncodeBase64(json.dump())));
    }
};

TEST_F(CraftedSaveTest, EveryCounterAtItsEndsPlaysAndSavesASoundRecord) {
    const std::vector<std::vector<std::string>> paths = {
        {"stage"},          {"chapter"},         {"cash"},           {"star"},
        {"diamond"},        {"makeCash"},        {"makeGrade"},      {"dropCash"},
        {"bossDropCash"},   {"rebirthCnt"},      {"fieldSlotCnt"},   {"makeSlotCnt"},
        {"goldBoxCnt"},     {"bossBoxCnt"},      {"legendBoxCnt"},   {"adCnt"},
        {"tutorial"},       {"unlockedTypeCnt"}, {"boostTimes", "1"}, {"bgs", "2"},
        {"newCnt", "0"},    {"firstTutorial", "4"}, {"stageDescs", "0"},
        {"cardDatas", "0", "maxCnt"},  {"cardDatas", "0", "curCnt"},
        {"cardDatas", "0", "standardDamage"}, {"cardDatas", "0", "upDamage"},
        {"cardDatas", "25", "level"}, {"cardDatas", "3", "cardID"},
        {"slotDatas", "15", "slotID"}, {"slotDatas", "15", "catGrade"},
        {"dayShopDatas", "1", "price"}, {"openItem", "maxcnt"},
    };
    for (const auto& path : paths) {
        for (const long long value : {-1LL, static_cast<long long>(INT_MIN),
                                      static_cast<long long>(INT_MAX)}) {
            std::string name;
            for (const std::string& step : path) name += "." + step;
            SCOPED_TRACE(name.substr(1) + " = " + std::to_string(value));
            // Stage 9999999 is the last before the furthest boss, stage 14 one before a boss.
            for (const int stage : {14, 9'999'999}) {
                WriteCrafted(stage, path, value);
                Open();
                game->MakeBtnClick();
                KillUntilStageEnds();
                Wait(3);
                scene.Quit();
                const MyInfo saved = ReadSave();
                MyInfo repaired = saved;
                EXPECT_EQ(RepairRecord(repaired).repaired, std::vector<std::string>{});
                EXPECT_GE(saved.cash, 0);
                EXPECT_GE(saved.stage, 1);
                Open();
                EXPECT_EQ(game->saving.saveNotice, "");
                scene.Quit();
            }
        }
    }
}

}  // namespace
}  // namespace ww

/*
 * Pins which damage RepairRecord mends, what each damaged part becomes and which paths it reports.
 * Played() supplies a sound record far from the starting one; each table case damages a copy,
 * repairs it and compares it with Played() changed by the case's own fix. That shows both that the
 * damaged part got the expected value and that the rest was left alone. A second repair of the
 * same record then has to report nothing.
 */
#include "core/record_repair.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "core/save_file.h"

namespace ww {
namespace {

// A sound record well past the start, so that a repair that reset too much would show.
MyInfo Played() {
    MyInfo info = StartingRecord();
    info.stage = 48;
    info.cash = 5000;
    // Hit points are kept as text, and this value has more digits than a 64-bit integer can hold,
    // so a repair that parsed it into one would wrongly refuse it.
    info.enemyHpstr = "3000000000000000000000";
    info.bossHpstr = "120000";
    info.sfxVolume = 0.5f;
    info.bgmVolume = 0;
    info.firstTutorial = {1, 1, 1, 1, 1, 1, 1, 1, 1};
    info.logOutTimes = {2024, 2, 29, 23, 59, 59};
    info.selectCats = {1, 4, 8, 23};
    info.dayShopDatas[2].isSell = 1;
    // Values at the edge of what is accepted: catID 23 is the last cat and grade 10000 is still
    // sound, while slot 15 below has the lowest pair, catID 0 and grade 1.
    info.slotDatas[3] = {3, 1, 23, 10000};
    info.slotDatas[15] = {15, 1, 0, 1};
    info.slotDatas[16] = {16, 0, -1, -1};  // a cat left this slot
    // These levels sit exactly on their caps of 999, 7 and 20, so a check that refused a level
    // equal to maxLevel would fail.
    info.cardDatas[0].level = 999;
    info.cardDatas[25].level = 7;
    info.cardDatas[26].level = 20;
    return info;
}

TEST(RepairRecord, LeavesASoundRecordAlone) {
    for (const MyInfo& sound : {StartingRecord(), Played()}) {
        MyInfo info = sound;
        EXPECT_TRUE(RepairRecord(info).repaired.empty());
        EXPECT_EQ(info, sound);
    }
}

TEST(RepairRecord, GivesDamagedPartsTheirStartingValuesAndKeepsTheRest) {
    const MyInfo start = StartingRecord();
    using Edit = std::function<void(MyInfo&)>;
    // The deck cases show the rule for selectCats: {24, 5, -1, 5, 9, 2, 3, 7} loses 24 and -1
    // because cats run from 0 to 23, the second 5 as a repeat, and 7 because four places are
    // already full, which leaves {5, 9, 2, 3}. If nothing is left, the deck becomes {0}.
    const struct {
        const char* what;
        Edit damage;
        Edit fix;  // what the repaired record differs in from the sound one
        // Compared as a vector, so the order of the reported paths counts too.
        std::vector<std::string> repaired;
    } cases[] = {
        {"hit points not a number", [](MyInfo& m) { m.enemyHpstr = "12a"; },
         [&](MyInfo& m) { m.enemyHpstr = start.enemyHpstr; }, {"enemyHpstr"}},
        {"hit points empty", [](MyInfo& m) { m.bossHpstr.clear(); },
         [&](MyInfo& m) { m.bossHpstr = start.bossHpstr; }, {"bossHpstr"}},
        {"hit points zero", [](MyInfo& m) { m.enemyHpstr = "000"; m.bossHpstr = "-5"; },
         [&](MyInfo& m) { m.enemyHpstr = "20"; m.bossHpstr = "200"; },
         {"enemyHpstr", "bossHpstr"}},
        {"hit points with a leading zero are still a number",
         [](MyInfo& m) { m.bossHpstr = "0200"; }, [](MyInfo& m) { m.bossHpstr = "0200"; }, {}},
        {"volumes out of range", [](MyInfo& m) { m.sfxVolume = 1.5f; m.bgmVolume = -0.1f; },
         [](MyInfo& m) { m.sfxVolume = 1; m.bgmVolume = 0; }, {"sfxVolume", "bgmVolume"}},
        {"volumes not finite",
         [](MyInfo& m) {
             // NaN makes every ordered comparison false, so a plain range test can let it through.
             // These values become 1, while finite ones move to the nearer bound, as above: 1.5 to
             // 1 and -0.1 to 0.
             m.sfxVolume = std::numeric_limits<float>::quiet_NaN();
             m.bgmVolume = std::numeric_limits<float>::infinity();
         },
         [](MyInfo& m) { m.sfxVolume = 1; m.bgmVolume = 1; }, {"sfxVolume", "bgmVolume"}},
        {"arrays of the wrong length",
         [](MyInfo& m) {
             // A wrong length in either direction costs the whole array. firstTutorial loses one
             // entry here, and its eight remaining ones go back to zeros as well.
             m.firstTutorial.pop_back();
             m.stageDescs.clear();
             m.boostTimes.push_back(5);
             m.newCnt.resize(70);
             m.bgs = {1};
         },
         [&](MyInfo& m) {
             m.firstTutorial = start.firstTutorial;
             m.stageDescs = start.stageDescs;
             m.boostTimes = start.boostTimes;
             m.newCnt = start.newCnt;
             m.bgs = start.bgs;
         },
         {"firstTutorial", "stageDescs", "boostTimes", "newCnt", "bgs"}},
        {"dates that are not moments",
         [](MyInfo& m) {
             m.logOutTimes = {2023, 2, 29, 0, 0, 0};
             // Three entries are enough for ArrToDateTime, but a date inside the record needs all
             // six.
             m.dayShopResetTime = {2024, 1, 1};
             m.freeboxTime = {2024, 1, 1, 24, 0, 0};
         },
         [&](MyInfo& m) {
             m.logOutTimes = start.logOutTimes;
             m.dayShopResetTime = start.dayShopResetTime;
             m.freeboxTime = start.freeboxTime;
         },
         {"logOutTimes", "dayShopResetTime", "freeboxTime"}},
        {"deck with foreign, repeated and extra ids",
         [](MyInfo& m) { m.selectCats = {24, 5, -1, 5, 9, 2, 3, 7}; },
         [](MyInfo& m) { m.selectCats = {5, 9, 2, 3}; }, {"selectCats"}},
        {"empty deck", [](MyInfo& m) { m.selectCats.clear(); },
         [](MyInfo& m) { m.selectCats = {0}; }, {"selectCats"}},
        {"deck of upgrade cards only", [](MyInfo& m) { m.selectCats = {25, 27}; },
         [](MyInfo& m) { m.selectCats = {0}; }, {"selectCats"}},
        {"too few offers", [](MyInfo& m) { m.dayShopDatas.resize(2); },
         [&](MyInfo& m) {
             // The two offers left are kept and the others come from the starting list, so the
             // isSell mark Played() put on offer 2 is gone. With too many offers the list is cut
             // to five and that mark stays.
             m.dayShopDatas.resize(2);
             m.dayShopDatas.insert(m.dayShopDatas.end(), start.dayShopDatas.begin() + 2,
                                   start.dayShopDatas.end());
         },
         {"dayShopDatas"}},
        {"too many offers", [](MyInfo& m) { m.dayShopDatas.resize(8); }, [](MyInfo&) {},
         {"dayShopDatas"}},
        {"slot list shuffled with a duplicate",
         [](MyInfo& m) {
             // Records go back to their places by slotID, and of the two for slot 3 the earlier
             // one wins. Nothing then differs from Played(), so only the list itself is reported.
             std::swap(m.slotDatas[0], m.slotDatas[26]);
             m.slotDatas.push_back({3, 1, 1, 1});
         },
         [](MyInfo&) {}, {"slotDatas"}},
        {"slot records missing",
         [](MyInfo& m) { m.slotDatas.erase(m.slotDatas.begin() + 3, m.slotDatas.begin() + 5); },
         [&](MyInfo& m) { m.slotDatas[3] = start.slotDatas[3]; },
         {"slotDatas", "slotDatas[3]", "slotDatas[4]"}},
        {"slot list empty", [](MyInfo& m) { m.slotDatas.clear(); },
         [&](MyInfo& m) { m.slotDatas = start.slotDatas; },
         [] {
             // Each lost slot is reported besides the list, which makes 28 paths for an empty one.
             // In the case above both slots 3 and 4 are named, though only slot 3 needs a fix,
             // since slot 4 still had its starting values.
             std::vector<std::string> paths = {"slotDatas"};
             for (int i = 0; i < 27; ++i) paths.push_back("slotDatas[" + std::to_string(i) + "]");
             return paths;
         }()},
        {"slots with bad cats",
         [](MyInfo& m) {
             // One bad field resets the whole slot: a grade of INT_MAX or 0, an isCat other than 0
             // or 1, or a catID outside 0 to 23. The cat values are ignored when isCat is 0, as
             // the next case shows.
             m.slotDatas[3].catGrade = INT_MAX;
             m.slotDatas[15].catGrade = 0;
             m.slotDatas[16].isCat = 2;
             m.slotDatas[20] = {20, 1, 24, 3};
             m.slotDatas[21] = {21, 1, -1, 3};
         },
         [&](MyInfo& m) {
             for (const std::size_t i : {3u, 15u, 16u, 20u, 21u})
                 m.slotDatas[i] = start.slotDatas[i];
         },
         {"slotDatas[3]", "slotDatas[15]", "slotDatas[16]", "slotDatas[20]", "slotDatas[21]"}},
        {"empty slot with leftover values is fine",
         [](MyInfo& m) { m.slotDatas[4] = {4, 0, 99, INT_MIN}; },
         [](MyInfo& m) { m.slotDatas[4] = {4, 0, 99, INT_MIN}; }, {}},
        {"card list reversed with one card lost and an extra",
         [](MyInfo& m) {
             // After the reversal card 27 stands first and is the one erased. The others are put
             // back in ID order, card 27 returns with its starting values, and the added card is
             // dropped.
             std::reverse(m.cardDatas.begin(), m.cardDatas.end());
             m.cardDatas.erase(m.cardDatas.begin());  // card 27
             m.cardDatas.push_back(CardData{});
             m.cardDatas.back().cardID = 40;  // an id no card has
         },
         [&](MyInfo& m) { m.cardDatas[27] = start.cardDatas[27]; },
         {"cardDatas", "cardDatas[27]"}},
        {"card ids garbled in place",
         [](MyInfo& m) { m.cardDatas[5].cardID = -5; },
         [&](MyInfo& m) { m.cardDatas[5] = start.cardDatas[5]; }, {"cardDatas[5]"}},
        {"card levels and caps out of range",
         [](MyInfo& m) {
             // Caps have to be mended before levels: card 26 has its cap of 0 put back to 20
             // first, otherwise its level 20 would be cut. Card 27 keeps the lower cap of 5, so
             // its level 6 becomes 5.
             m.cardDatas[0].level = 1000;
             m.cardDatas[1].level = 0;
             m.cardDatas[2].level = INT_MIN;
             m.cardDatas[25].maxLevel = 999;
             m.cardDatas[26].maxLevel = 0;
             m.cardDatas[27].maxLevel = 5;  // a lower cap is kept
             m.cardDatas[27].level = 6;
         },
         [](MyInfo& m) {
             m.cardDatas[0].level = 999;
             m.cardDatas[1].level = 1;
             m.cardDatas[2].level = 1;
             m.cardDatas[27].maxLevel = 5;
             m.cardDatas[27].level = 5;
         },
         {"cardDatas[0].level", "cardDatas[1].level", "cardDatas[2].level",
          "cardDatas[25].maxLevel", "cardDatas[26].maxLevel", "cardDatas[27].level"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MyInfo info = Played();
        c.damage(info);
        MyInfo expected = Played();
        c.fix(expected);

        EXPECT_EQ(RepairRecord(info).repaired, c.repaired);
        EXPECT_EQ(info, expected);
        EXPECT_TRUE(RepairRecord(info).repaired.empty());  // a repaired record is sound
    }
}

TEST(RepairRecord, MendsATamperedSaveWithAGradeBeyondThirtyTwoBits) {
    std::string json = RecordToJson(Played());
    // The replacement needs this exact text, so it depends on RecordToJson writing compact JSON
    // with the slot keys in this order; the ASSERT below catches a change in either.
    const std::string slot = R"({"slotID":3,"isCat":1,"catID":23,"catGrade":10000})";
    const auto at = json.find(slot);
    ASSERT_NE(at, std::string::npos);
    json.replace(at, slot.size(), R"({"slotID":3,"isCat":1,"catID":23,"catGrade":2147483648})");

    // Decoding holds 2147483648 at INT_MAX instead of refusing the file. The repair then refuses
    // that grade and resets slot 3 alone.
    const DecodeResult decoded = DecodeSaveText(EncodeBase64(json));
    ASSERT_TRUE(decoded.record) << decoded.error;
    MyInfo info = *decoded.record;
    EXPECT_EQ(RepairRecord(info).repaired, std::vector<std::string>{"slotDatas[3]"});
    MyInfo expected = Played();
    expected.slotDatas[3] = StartingRecord().slotDatas[3];
    EXPECT_EQ(info, expected);
}

TEST(RepairRecord, FillsARecordMissingEverything) {
    MyInfo info;  // as read from "{}" by a reader with no starting values
    const RepairReport report = RepairRecord(info);
    EXPECT_FALSE(report.repaired.empty());
    // With no entry to keep, the lists are filled whole from the starting record.
    EXPECT_EQ(info.cardDatas, StartingRecord().cardDatas);
    EXPECT_EQ(info.slotDatas, StartingRecord().slotDatas);
    EXPECT_EQ(info.dayShopDatas, StartingRecord().dayShopDatas);
    EXPECT_EQ(info.selectCats, std::vector<int>{0});
    EXPECT_EQ(info.logOutTimes, StartingRecord().logOutTimes);
    EXPECT_EQ(info.enemyHpstr, "20");
    EXPECT_EQ(info.sfxVolume, 0.0f);  // zero is a volume
    EXPECT_TRUE(RepairRecord(info).repaired.empty());
}

}  // namespace
}  // namespace ww

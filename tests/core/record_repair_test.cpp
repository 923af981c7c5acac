/*
 * Damages a well-played record in one known way at a time, runs RepairRecord on it and compares
 * both the mended record and the list of repaired paths with what is expected. RepairRecord
 * changes the record in place and returns the paths in a fixed order, so the lists are compared
 * exactly. Comparing whole records also catches a repair that touches a neighbouring field. Some
 * tables run a second repair that must find nothing, which shows that the values put in are
 * themselves sound. One test sends its damage through the save's text first, to cover reader and
 * repair together.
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
    // Larger than a 64-bit integer can hold, so a repair that parsed it into one would wrongly
    // call it damaged.
    info.enemyHpstr = "3000000000000000000000";
    info.bossHpstr = "120000";
    info.sfxVolume = 0.5f;
    // Silence is the lowest valid volume and must not be taken for a missing value.
    info.bgmVolume = 0;
    info.firstTutorial = {1, 1, 1, 1, 1, 1, 1, 1, 1};
    // A real leap day in its last second; the table below uses the same day in 2023, which does
    // not exist.
    info.logOutTimes = {2024, 2, 29, 23, 59, 59};
    // Four cats is a full deck, and 23 is the highest id that counts as a cat.
    info.selectCats = {1, 4, 8, 23};
    info.dayShopDatas[2].isSell = 1;
    // A grade of 10000 is still sound, one above the 9999 at which makeGrade is held.
    info.slotDatas[3] = {3, 1, 23, 10000};
    info.slotDatas[15] = {15, 1, 0, 1};
    info.slotDatas[16] = {16, 0, -1, -1};  // a cat left this slot
    // The highest level this card may have; the table below shows 1000 coming back as 999.
    info.cardDatas[0].level = 999;
    info.cardDatas[25].level = 7;
    info.cardDatas[26].level = 20;
    return info;
}

TEST(RepairRecord, LeavesASoundRecordAlone) {
    // Every field of both records has to pass, so a bound set too tight in RepairRecord fails here
    // first.
    for (const MyInfo& sound : {StartingRecord(), Played()}) {
        MyInfo info = sound;
        EXPECT_TRUE(RepairRecord(info).repaired.empty());
        EXPECT_EQ(info, sound);
    }
}

TEST(RepairRecord, GivesDamagedPartsTheirStartingValuesAndKeepsTheRest) {
    // The fixes below capture this by reference, so it has to outlive the table.
    const MyInfo start = StartingRecord();
    using Edit = std::function<void(MyInfo&)>;
    const struct {
        const char* what;
        // Applied to a fresh copy of Played(), which makes the cases independent of each other and
        // of their order.
        Edit damage;
        Edit fix;  // what the repaired record differs in from the sound one
        // Paths in the order RepairRecord reports them; an empty list means the odd-looking value
        // is accepted.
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
             // NaN is neither below 0 nor above 1, so comparing with the bounds alone would not
             // find it. Values that are not finite become 1, whereas 1.5 and -0.1 in the case
             // above go to the nearest bound, 1 and 0.
             m.sfxVolume = std::numeric_limits<float>::quiet_NaN();
             m.bgmVolume = std::numeric_limits<float>::infinity();
         },
         [](MyInfo& m) { m.sfxVolume = 1; m.bgmVolume = 1; }, {"sfxVolume", "bgmVolume"}},
        {"arrays of the wrong length",
         [](MyInfo& m) {
             // One entry short, empty, one too many, far too many and nearly empty. The whole
             // array is replaced by the starting one; nothing is padded or cut, since entries in
             // an array of the wrong length can't be trusted to be in their places.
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
             // A day that 2023 does not have, an array with no time of day, and an hour of 24,
             // which is one past the last.
             m.logOutTimes = {2023, 2, 29, 0, 0, 0};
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
             // The two surviving offers stay as they were and the rest come from the starting
             // record. Offer 2, marked as sold in Played(), therefore comes back in its starting
             // state.
             m.dayShopDatas.resize(2);
             m.dayShopDatas.insert(m.dayShopDatas.end(), start.dayShopDatas.begin() + 2,
                                   start.dayShopDatas.end());
         },
         {"dayShopDatas"}},
        {"too many offers", [](MyInfo& m) { m.dayShopDatas.resize(8); }, [](MyInfo&) {},
         {"dayShopDatas"}},
        {"slot list shuffled with a duplicate",
         [](MyInfo& m) {
             // Slots are put back in order by their ids. The second record for slot 3 is dropped
             // in favour of the first, so the cat of grade 10000 stays and the expected record is
             // the sound one. The list is reported once, with no path for a single slot.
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
             // A rebuilt list is reported as a whole and then once for each slot that had to be
             // filled in, which here is all 27, from 0 to 26.
             std::vector<std::string> paths = {"slotDatas"};
             for (int i = 0; i < 27; ++i) paths.push_back("slotDatas[" + std::to_string(i) + "]");
             return paths;
         }()},
        {"slots with bad cats",
         [](MyInfo& m) {
             // A grade too high, a grade of 0, a flag that is neither 0 nor 1, and cat ids just
             // past either end of 0 to 23.
             m.slotDatas[3].catGrade = INT_MAX;
             m.slotDatas[15].catGrade = 0;
             m.slotDatas[16].isCat = 2;
             m.slotDatas[20] = {20, 1, 24, 3};
             m.slotDatas[21] = {21, 1, -1, 3};
         },
         [&](MyInfo& m) {
             // A bad slot goes back to its starting state as a whole. Limiting the grade instead
             // would hand the player a top cat for a garbled number.
             for (const std::size_t i : {3u, 15u, 16u, 20u, 21u})
                 m.slotDatas[i] = start.slotDatas[i];
         },
         {"slotDatas[3]", "slotDatas[15]", "slotDatas[16]", "slotDatas[20]", "slotDatas[21]"}},
        {"empty slot with leftover values is fine",
         [](MyInfo& m) { m.slotDatas[4] = {4, 0, 99, INT_MIN}; },
         [](MyInfo& m) { m.slotDatas[4] = {4, 0, 99, INT_MIN}; }, {}},
        {"card list reversed with one card lost and an extra",
         [](MyInfo& m) {
             std::reverse(m.cardDatas.begin(), m.cardDatas.end());
             // After the reversal card 27 stands first, so this is the one that is lost.
             m.cardDatas.erase(m.cardDatas.begin());  // card 27
             m.cardDatas.push_back(CardData{});
             // The list is 28 long again, so its length alone shows nothing wrong. The ids do: the
             // others are sorted by them, the stranger is dropped and card 27 is filled in from
             // the starting record.
             m.cardDatas.back().cardID = 40;  // an id no card has
         },
         [&](MyInfo& m) { m.cardDatas[27] = start.cardDatas[27]; },
         {"cardDatas", "cardDatas[27]"}},
        {"a card id garbled in place keeps the card's level",
         [](MyInfo& m) {
             m.cardDatas[5].level = 40;
             // The other cards all stand in their places, so position 5 tells which card this is.
             // Only the id is mended and level 40 survives, where treating the card as lost would
             // have reset it.
             m.cardDatas[5].cardID = -5;
         },
         [](MyInfo& m) { m.cardDatas[5].level = 40; }, {"cardDatas[5].cardID"}},
        {"a card id that repeats another's keeps both cards",
         [](MyInfo& m) {
             m.cardDatas[5].level = 40;
             // Now two cards claim id 7. The one at position 7 is right and the one at position 5
             // gets its id back, so neither is thrown away as a duplicate.
             m.cardDatas[5].cardID = 7;
         },
         [](MyInfo& m) { m.cardDatas[5].level = 40; }, {"cardDatas[5].cardID"}},
        {"a slot id garbled in place keeps the slot's cat",
         [](MyInfo& m) { m.slotDatas[3].slotID = INT_MAX; }, [](MyInfo&) {},
         {"slotDatas[3].slotID"}},
        {"card levels and caps out of range",
         [](MyInfo& m) {
             m.cardDatas[0].level = 1000;
             m.cardDatas[1].level = 0;
             m.cardDatas[2].level = INT_MIN;
             // A cap that is too high or 0 returns to the card's starting cap, which is why the
             // fix below has no line for cards 25 and 26.
             m.cardDatas[25].maxLevel = 999;
             m.cardDatas[26].maxLevel = 0;
             m.cardDatas[27].maxLevel = 5;  // a lower cap is kept
             // One above its own lowered cap, so it must come down to 5. The level has to be
             // checked against the cap after the cap itself has been settled.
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

        // This call does the mending, so it has to come before the comparison of the records.
        EXPECT_EQ(RepairRecord(info).repaired, c.repaired);
        EXPECT_EQ(info, expected);
        EXPECT_TRUE(RepairRecord(info).repaired.empty());  // a repaired record is sound
    }
}

TEST(RepairRecord, HoldsEveryCounterWithinWhatPlayCanReach) {
    using Edit = std::function<void(MyInfo&, int)>;
    // These helpers turn a member pointer into a setter, so that one row can both plant the
    // extreme value and write the expected bound through the same path.
    const auto field = [](int MyInfo::*member) {
        return Edit([member](MyInfo& m, int v) { m.*member = v; });
    };
    // For one entry of an int array; the index is copied into the setter because the setter
    // outlives this call.
    const auto entry = [](std::vector<int> MyInfo::*array, std::size_t i) {
        return Edit([array, i](MyInfo& m, int v) { (m.*array)[i] = v; });
    };
    const auto card = [](std::size_t i, int CardData::*member) {
        return Edit([i, member](MyInfo& m, int v) { m.cardDatas[i].*member = v; });
    };
    // What INT_MIN and INT_MAX become.
    const struct {
        const char* path;
        Edit set;
        // The smallest and largest values a repair leaves. For makeCash, INT_MIN comes back as 4
        // and INT_MAX as 8,000,004.
        int low, high;
    } cases[] = {
        {"chapter", field(&MyInfo::chapter), 0, 999},
        {"stage", field(&MyInfo::stage), 1, 10'000'000},
        {"cash", field(&MyInfo::cash), 0, INT_MAX},
        {"star", field(&MyInfo::star), 0, INT_MAX},
        {"diamond", field(&MyInfo::diamond), 0, INT_MAX},
        {"makeCash", field(&MyInfo::makeCash), 4, 8'000'004},
        {"makeGrade", field(&MyInfo::makeGrade), 1, 9999},
        {"dropCash", field(&MyInfo::dropCash), 1, 2'000'001},
        {"bossDropCash", field(&MyInfo::bossDropCash), 30, 40'000'030},
        {"rebirthCnt", field(&MyInfo::rebirthCnt), 0, 100'000},
        {"adCnt", field(&MyInfo::adCnt), 0, 1'000'000},
        {"tutorial", field(&MyInfo::tutorial), 0, 3},
        {"unlockedTypeCnt", field(&MyInfo::unlockedTypeCnt), 4, 6},
        {"fieldSlotCnt", field(&MyInfo::fieldSlotCnt), 1, 12},
        {"makeSlotCnt", field(&MyInfo::makeSlotCnt), 9, 15},
        {"autoMerge", field(&MyInfo::autoMerge), 0, 1},
        {"isRebirth", field(&MyInfo::isRebirth), 0, 1},
        {"goldBoxCnt", field(&MyInfo::goldBoxCnt), 0, 100'000},
        {"lastBossBoxCnt", field(&MyInfo::lastBossBoxCnt), 0, 100'000},
        {"bossFail", field(&MyInfo::bossFail), 0, 1},
        {"firstTutorial[8]", entry(&MyInfo::firstTutorial, 8), 0, 1},
        {"stageDescs[0]", entry(&MyInfo::stageDescs, 0), 0, 6},
        {"boostTimes[2]", entry(&MyInfo::boostTimes, 2), 0, 18000},
        {"newCnt[6]", entry(&MyInfo::newCnt, 6), 0, 28},
        {"bgs[3]", entry(&MyInfo::bgs, 3), 0, 1},
        {"dayShopDatas[1].cnt",
         [](MyInfo& m, int v) { m.dayShopDatas[1].cnt = v; }, 0, 10'000},
        {"dayShopDatas[4].price",
         [](MyInfo& m, int v) { m.dayShopDatas[4].price = v; }, 0, 1'000'000},
        {"cardDatas[3].curCnt", card(3, &CardData::curCnt), 0, 1'000'000},
        {"cardDatas[3].maxCnt", card(3, &CardData::maxCnt), 0, 1000},
        {"cardDatas[3].rarity", card(3, &CardData::rarity), 0, 3},
        {"cardDatas[3].standardDamage", card(3, &CardData::standardDamage), 0, 1'000'000},
        {"cardDatas[3].upDamage", card(3, &CardData::upDamage), 0, 1'000'000},
        {"openItem.id", [](MyInfo& m, int v) { m.openItem.id = v; }, 0, 3},
    };
    for (const auto& c : cases) {
        // The two ends are tried on separate records, so a repair at one end can't hide a miss at
        // the other.
        for (const bool high : {false, true}) {
            SCOPED_TRACE(std::string(c.path) + (high ? " at INT_MAX" : " at INT_MIN"));
            MyInfo info = Played();
            c.set(info, high ? INT_MAX : INT_MIN);
            MyInfo expected = Played();
            // The same setter writes the bound into a sound record, so all other fields must come
            // through unchanged.
            c.set(expected, high ? c.high : c.low);
            const auto repaired = RepairRecord(info).repaired;
            // A bound at the int's own end leaves the value as it is.
            if ((high ? c.high : c.low) == (high ? INT_MAX : INT_MIN)) {
                // Cash, stars and diamonds may go up to INT_MAX, so for them the high end is no
                // damage and must not be reported.
                EXPECT_TRUE(repaired.empty());
            } else {
                EXPECT_EQ(repaired, std::vector<std::string>{c.path});
            }
            EXPECT_EQ(info, expected);
        }
    }
}

// Not a number and minus infinity carry no usable size, so those fields get the card's starting
// values. 1e30 and -1 are finite and are held to the nearest bound instead, 1e6 and 0.
TEST(RepairRecord, GivesCardValuesThatAreNotNumbersTheirStartingOnes) {
    MyInfo info = Played();
    info.cardDatas[9].attackSpeed = std::numeric_limits<float>::quiet_NaN();
    info.cardDatas[9].range = -std::numeric_limits<float>::infinity();
    info.cardDatas[9].skillvalue1 = 1e30f;
    info.cardDatas[9].upSkillvalue2 = -1;
    EXPECT_EQ(RepairRecord(info).repaired,
              (std::vector<std::string>{"cardDatas[9].attackSpeed", "cardDatas[9].range",
                                        "cardDatas[9].skillvalue1", "cardDatas[9].upSkillvalue2"}));
    MyInfo expected = Played();
    expected.cardDatas[9].skillvalue1 = 1e6f;
    expected.cardDatas[9].upSkillvalue2 = 0;
    // This would fail if a NaN were left behind, since NaN is not equal even to itself.
    EXPECT_EQ(info, expected);
}

TEST(RepairRecord, MendsATamperedSaveWithAGradeBeyondThirtyTwoBits) {
    std::string json = RecordToJson(Played());
    // The text of slot 3 from Played() as the save writes it; the two must be changed together.
    const std::string slot = R"({"slotID":3,"isCat":1,"catID":23,"catGrade":10000})";
    const auto at = json.find(slot);
    // Stops here if the text was not found, because replacing at npos would throw.
    ASSERT_NE(at, std::string::npos);
    // 2147483648 is one more than INT_MAX. The reader must still accept the record, so that this
    // costs the player one slot and not the whole save.
    json.replace(at, slot.size(), R"({"slotID":3,"isCat":1,"catID":23,"catGrade":2147483648})");

    const DecodeResult decoded = DecodeSaveText(EncodeBase64(json));
    ASSERT_TRUE(decoded.record) << decoded.error;
    MyInfo info = *decoded.record;
    // The report names the slot alone, so the oversized number has spoiled nothing around it.
    EXPECT_EQ(RepairRecord(info).repaired, std::vector<std::string>{"slotDatas[3]"});
    MyInfo expected = Played();
    expected.slotDatas[3] = StartingRecord().slotDatas[3];
    EXPECT_EQ(info, expected);
}

TEST(RepairRecord, FillsARecordMissingEverything) {
    // All lists are empty and numbers have no starting values, so each part has to be filled in
    // without reading past the end of a list.
    MyInfo info;  // as read from "{}" by a reader with no starting values
    const RepairReport report = RepairRecord(info);
    EXPECT_FALSE(report.repaired.empty());
    EXPECT_EQ(info.cardDatas, StartingRecord().cardDatas);
    EXPECT_EQ(info.slotDatas, StartingRecord().slotDatas);
    EXPECT_EQ(info.dayShopDatas, StartingRecord().dayShopDatas);
    // A deck may not be empty, so it gets cat 0, as the empty deck in the table above does.
    EXPECT_EQ(info.selectCats, std::vector<int>{0});
    EXPECT_EQ(info.logOutTimes, StartingRecord().logOutTimes);
    EXPECT_EQ(info.enemyHpstr, "20");
    EXPECT_EQ(info.sfxVolume, 0.0f);  // zero is a volume
    // One pass has to be enough: values filled in by the first must not need mending by a second.
    EXPECT_TRUE(RepairRecord(info).repaired.empty());
}

}  // namespace
}  // namespace ww

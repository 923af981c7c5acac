/*
 * Checks the record a new game begins with, the reset that returns a played record to it, and the
 * conversion between integer arrays and DateTime. Expected values are typed in here as literals,
 * so a changed starting value has to be changed here too. StartingRecord() is first compared with
 * those literals, and the Init test then uses it as the expected result. The last two tests fix
 * which date arrays are read and which turn into one fallback moment.
 */
#include "core/player_record.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "core/date_array.h"
#include "platform/settings.h"
#include "platform/support/temp_folder.h"

namespace ww {
namespace {

// The starting collection, column by column as the design lists it.
struct CardRow {
    // The members follow the columns of the table below, not the argument order of the CardData
    // constructor. There is no level column, because the test expects level 1 for each card.
    int cardID;
    const char* name;
    int rarity, maxLevel, curCnt, maxCnt, damage, standardDamage;
    float attackSpeed, range, skillvalue1, skillvalue2;
    int increase, upDamage;
    float upSkillvalue1, upSkillvalue2;
};

// Rows run from cardID 0 to 27 without gaps, so the row count also bounds the IDs used as indexes
// in the test. In rows 0 to 23 the rarity goes 0, 1, 2, 3 in each group of four, and maxCnt goes
// 5, 3, 2, 1 with it.
constexpr CardRow kStartingCards[] = {
    {0, "불꽃냥", 0, 999, 1, 5, 20, 20, 0.6f, 2.5f, 1.5f, 0, 3, 4, 0.01f, 0},
    {1, "화염냥", 1, 999, 0, 3, 23, 23, 0.75f, 3, 1.9f, 0, 2, 6, 0.02f, 0},
    {2, "염화냥", 2, 999, 0, 2, 30, 30, 0.9f, 3.5f, 2.3f, 0.3f, 1, 10, 0.03f, 0.01f},
    {3, "청염냥", 3, 999, 0, 1, 40, 40, 1.05f, 4, 2.7f, 0.6f, 1, 18, 0.04f, 0.01f},
    {4, "독잇냥", 0, 999, 1, 5, 20, 20, 0.7f, 2.3f, 0, 0, 3, 4, 0, 0},
    {5, "맹독냥", 1, 999, 0, 3, 23, 23, 0.85f, 2.8f, 0, 0, 2, 6, 0, 0},
    {6, "극독냥", 2, 999, 0, 2, 30, 30, 1, 3.3f, 2.3f, 0, 1, 10, 0.03f, 0},
    {7, "용왕냥", 3, 999, 0, 1, 40, 40, 1.15f, 3.8f, 2.7f, 0, 1, 18, 0.04f, 0},
    {8, "얼음냥", 0, 999, 1, 5, 15, 15, 0.65f, 2.5f, 0.5f, 0, 3, 3, 0.01f, 0},
    {9, "빙하냥", 1, 999, 0, 3, 17, 17, 0.8f, 3, 0.65f, 0, 2, 5, 0.012f, 0},
    {10, "눈꽃냥", 2, 999, 0, 2, 20, 20, 0.95f, 3.5f, 0.8f, 0.25f, 1, 8, 0.015f, 0.004f},
    {11, "백설냥", 3, 999, 0, 1, 30, 30, 1.1f, 4, 1, 0.4f, 1, 16, 0.02f, 0.005f},
    {12, "바람냥", 0, 999, 1, 5, 15, 15, 0.95f, 3.8f, 0.095f, 0, 3, 3, 0.005f, 0},
    {13, "질풍냥", 1, 999, 0, 3, 17, 17, 1.1f, 4.3f, 0.11f, 0, 2, 5, 0.006f, 0},
    {14, "폭풍냥", 2, 999, 0, 2, 20, 20, 1.25f, 4.8f, 0.125f, 100, 1, 8, 0.007f, 3},
    {15, "태풍냥", 3, 999, 0, 1, 30, 30, 1.4f, 5.3f, 0.14f, 200, 1, 16, 0.008f, 6},
    {16, "전기냥", 0, 999, 0, 5, 24, 24, 0.7f, 2, 2, 0, 3, 5, 0, 0},
    {17, "번개냥", 1, 999, 0, 3, 28, 28, 0.85f, 2.5f, 3, 0, 2, 7, 0, 0},
    {18, "별빛냥", 2, 999, 0, 2, 35, 35, 1, 3, 4, 0.6f, 1, 11, 0, 0.01f},
    {19, "천사냥", 3, 999, 0, 1, 48, 48, 1.15f, 3.5f, 5, 0.8f, 1, 20, 0, 0.02f},
    {20, "어둠냥", 0, 999, 0, 5, 24, 24, 0.7f, 2.5f, 70, 0, 3, 5, 2, 0},
    {21, "광대냥", 1, 999, 0, 3, 28, 28, 0.85f, 3, 90, 0, 2, 7, 3, 0},
    {22, "암살냥", 2, 999, 0, 2, 35, 35, 1, 3.5f, 120, 0.25f, 1, 11, 4.5f, 0.004f},
    {23, "마법냥", 3, 999, 0, 1, 48, 48, 1.15f, 4, 160, 0.4f, 1, 20, 6.5f, 0.005f},
    {24, "소환 +1", 0, 999, 1, 3, 0, 5, 1.5f, 2.5f, 0, 0, 0, 0, 0, 0},
    {25, "슬롯 +1", 0, 7, 1, 2, 0, 7, 0, 0, 0, 0, 0, 0, 0, 0},
    {26, "소환 강화", 0, 20, 1, 2, 0, 20, 0, 0, 0, 0, 0, 0, 0, 0},
    {27, "합성 강화", 0, 20, 1, 2, 0, 20, 0, 0, 0, 0, 0, 0, 0, 0},
};

TEST(StartingRecord, HoldsTheWholeStartingCardTable) {
    const MyInfo info = StartingRecord();
    // A mismatch has to stop the test, since the loop indexes cardDatas with IDs up to 27 and
    // would read past the end of a shorter list.
    ASSERT_EQ(info.cardDatas.size(), std::size(kStartingCards));
    for (const CardRow& row : kStartingCards) {
        SCOPED_TRACE(row.cardID);
        // Looking the card up by its ID and then comparing the stored cardID proves that position
        // and ID agree: card 14 has to be at index 14.
        const CardData& card = info.cardDatas[static_cast<std::size_t>(row.cardID)];
        EXPECT_EQ(card.cardID, row.cardID);
        EXPECT_EQ(card.level, 1);
        EXPECT_EQ(card.maxLevel, row.maxLevel);
        EXPECT_EQ(card.curCnt, row.curCnt);
        EXPECT_EQ(card.maxCnt, row.maxCnt);
        EXPECT_EQ(card.rarity, row.rarity);
        EXPECT_EQ(card.damage, row.damage);
        EXPECT_EQ(card.standardDamage, row.standardDamage);
        // Floats are compared exactly, so the record has to hold the very float that the literal
        // in the table rounds to. A value reached by arithmetic could differ in the last bit and
        // fail.
        EXPECT_EQ(card.attackSpeed, row.attackSpeed);
        EXPECT_EQ(card.range, row.range);
        EXPECT_EQ(card.skillvalue1, row.skillvalue1);
        EXPECT_EQ(card.skillvalue2, row.skillvalue2);
        EXPECT_EQ(card.Name, row.name);
        EXPECT_EQ(card.increase, row.increase);
        EXPECT_EQ(card.upDamage, row.upDamage);
        EXPECT_EQ(card.upSkillvalue1, row.upSkillvalue1);
        EXPECT_EQ(card.upSkillvalue2, row.upSkillvalue2);
    }
}

TEST(StartingRecord, HoldsTheStartingValues) {
    const MyInfo info = StartingRecord();
    const struct {
        const char* name;
        int value, expected;
    } ints[] = {
        {"chapter", info.chapter, 0},           {"stage", info.stage, 1},
        {"maxStage", info.maxStage, 50},        {"cash", info.cash, 4},
        {"star", info.star, 0},                 {"diamond", info.diamond, 0},
        {"makeCash", info.makeCash, 4},         {"makeGrade", info.makeGrade, 1},
        {"makePercent", info.makePercent, 0},   {"unionPercent", info.unionPercent, 0},
        {"dropCash", info.dropCash, 1},         {"bossDropCash", info.bossDropCash, 30},
        {"rebirthCnt", info.rebirthCnt, 0},     {"adCnt", info.adCnt, 0},
        {"tutorial", info.tutorial, 0},         {"unlockedTypeCnt", info.unlockedTypeCnt, 4},
        {"fieldSlotCnt", info.fieldSlotCnt, 1}, {"makeSlotCnt", info.makeSlotCnt, 9},
        {"autoMerge", info.autoMerge, 1},       {"sfx", info.sfx, 1},
        {"bgm", info.bgm, 1},                   {"isRebirth", info.isRebirth, 0},
        {"isFailStage", info.isFailStage, 0},   {"goldBoxCnt", info.goldBoxCnt, 0},
        {"diaBoxCnt", info.diaBoxCnt, 0},       {"legendBoxCnt", info.legendBoxCnt, 0},
        {"bossBoxCnt", info.bossBoxCnt, 0},     {"lastBossBoxCnt", info.lastBossBoxCnt, 0},
        {"bossFail", info.bossFail, 0},
    };
    for (const auto& field : ints) EXPECT_EQ(field.value, field.expected) << field.name;

    EXPECT_EQ(info.Version, "");
    EXPECT_EQ(info.enemyHpstr, "20");
    EXPECT_EQ(info.bossHpstr, "200");
    EXPECT_EQ(info.sfxVolume, 1.0f);
    EXPECT_EQ(info.bgmVolume, 1.0f);

    // value is a reference into info, so info has to outlive this table. The expected vectors fix
    // the length as well as the contents, for instance six entries for each date array.
    const struct {
        const char* name;
        const std::vector<int>& value;
        std::vector<int> expected;
    } arrays[] = {
        {"firstTutorial", info.firstTutorial, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"stageDescs", info.stageDescs, {0, 0, 0, 0, 0}},
        {"boostTimes", info.boostTimes, {0, 0, 0}},
        {"logOutTimes", info.logOutTimes, {2080, 4, 12, 5, 27, 0}},
        {"dayShopResetTime", info.dayShopResetTime, {2020, 4, 12, 5, 27, 0}},
        {"freeboxTime", info.freeboxTime, {2020, 4, 12, 5, 27, 0}},
        {"newCnt", info.newCnt, {0, 0, 0, 0, 0, 0, 0}},
        {"bgs", info.bgs, {1, 0, 0, 0, 0, 0}},
        {"selectCats", info.selectCats, {0}},
    };
    for (const auto& field : arrays) EXPECT_EQ(field.value, field.expected) << field.name;

    const std::vector<DayShopData> offers = {
        {"star", 100, 0, 0}, {"0", 1, 0, 50}, {"4", 1, 0, 50}, {"9", 1, 0, 50}, {"free", 1, 0, 0},
    };
    EXPECT_EQ(info.dayShopDatas, offers);

    ASSERT_EQ(info.slotDatas.size(), 27u);
    // Slot IDs run from 0 to 26 and equal the index; the size check above keeps the indexing
    // within the list.
    for (int id = 0; id < 27; ++id)
        EXPECT_EQ(info.slotDatas[static_cast<std::size_t>(id)], SlotData(id, 0, 0, 0)) << id;
    EXPECT_EQ(info.openItem, OpenItem{});
}

// A record that is merely declared holds zeros and empty lists in the fields checked here, unlike
// StartingRecord(), where stage is 1, sfxVolume is 1 and there are 28 cards.
TEST(MyInfo, StartsEmptyBeforeInit) {
    const MyInfo info;
    EXPECT_EQ(info.stage, 0);
    EXPECT_EQ(info.sfxVolume, 0.0f);
    EXPECT_TRUE(info.enemyHpstr.empty());
    EXPECT_TRUE(info.cardDatas.empty());
    EXPECT_TRUE(info.slotDatas.empty());
    EXPECT_EQ(info.openItem, OpenItem{});
}

TEST(MyInfo, InitReplacesEverythingButTheKeptFieldsAndResetsTheSettings) {
    TempFolder folder;
    const auto settingsFile = folder / "settings.json";
    KeyValueSettings settings(settingsFile);
    settings.SetInt("language", 3);
    settings.SetInt("review", 1);
    settings.SetInt("BG", 2);

    MyInfo info = StartingRecord();
    // These five fields start at 0, so nonzero values show whether Init kept them or reset them.
    // The fields set after them have to return to their starting values.
    info.makePercent = 30;
    info.unionPercent = 24;
    info.adCnt = 7;
    info.isRebirth = 1;
    info.isFailStage = 1;
    info.stage = 120;
    info.cash = 99999;
    info.Version = "0.9";
    info.sfxVolume = 0.25f;
    info.enemyHpstr = "123456789012345678901234567890";
    info.selectCats = {3, 7, 11, 15};
    info.firstTutorial = {1, 1};
    info.logOutTimes = {2024, 1, 1, 0, 0, 0};
    // The lists are made both longer and shorter than at the start (40 cards instead of 28, 1 slot
    // instead of 27), so Init has to restore the length as well as the entries.
    info.dayShopDatas.resize(9);
    info.slotDatas = {{26, 1, 5, 12}};
    info.cardDatas.resize(40);
    info.cardDatas[3].level = 50;
    info.openItem = {2, 3, 10};

    info.Init(settings);

    MyInfo expected = StartingRecord();
    expected.makePercent = 30;
    expected.unionPercent = 24;
    expected.adCnt = 7;
    expected.isRebirth = 1;
    expected.isFailStage = 1;
    EXPECT_EQ(info, expected);

    // Written through to the file, and nothing else of the settings touched.
    const KeyValueSettings reread(settingsFile);
    // The object passed to Init is still alive here, so these reads pass only if Init has already
    // stored the values. The second arguments differ from the expected results, so a default could
    // not be mistaken for a reset value.
    EXPECT_EQ(reread.GetInt("language", 0), -1);
    EXPECT_EQ(reread.GetInt("review", 1), 0);
    EXPECT_EQ(reread.GetInt("BG"), 2);
}

TEST(Records, ConstructorsFillTheFieldOfTheSameMeaning) {
    // Each argument has its own value, so two swapped neighbours of the same type are caught. The
    // order is not that of the saved JSON: the name comes first and maxLevel last, which matters
    // wherever a card is written in braces.
    const CardData card("이름", 1, 2, 3, 4, 5, 6.5f, 7.5f, 8, 9, 10.5f, 11.5f, 12, 13, 14.5f,
                        15.5f, 16);
    EXPECT_EQ(card.Name, "이름");
    EXPECT_EQ(card.cardID, 1);
    EXPECT_EQ(card.level, 2);
    EXPECT_EQ(card.curCnt, 3);
    EXPECT_EQ(card.maxCnt, 4);
    EXPECT_EQ(card.damage, 5);
    EXPECT_EQ(card.attackSpeed, 6.5f);
    EXPECT_EQ(card.range, 7.5f);
    EXPECT_EQ(card.rarity, 8);
    EXPECT_EQ(card.standardDamage, 9);
    EXPECT_EQ(card.skillvalue1, 10.5f);
    EXPECT_EQ(card.skillvalue2, 11.5f);
    EXPECT_EQ(card.increase, 12);
    EXPECT_EQ(card.upDamage, 13);
    EXPECT_EQ(card.upSkillvalue1, 14.5f);
    EXPECT_EQ(card.upSkillvalue2, 15.5f);
    EXPECT_EQ(card.maxLevel, 16);

    const SlotData slot(1, 2, 3, 4);
    EXPECT_EQ(slot.slotID, 1);
    EXPECT_EQ(slot.isCat, 2);
    EXPECT_EQ(slot.catID, 3);
    EXPECT_EQ(slot.catGrade, 4);

    const DayShopData offer("dia", 2, 3, 4);
    EXPECT_EQ(offer.itemID, "dia");
    EXPECT_EQ(offer.cnt, 2);
    EXPECT_EQ(offer.isSell, 3);
    EXPECT_EQ(offer.price, 4);
}

// Dates inside the record.
TEST(DateArray, WritesSixFieldsAndReadsThemBack) {
    // A leap day just before midnight gives six different numbers, so fields in the wrong order or
    // a wrong leap year rule would show.
    const DateTime moment{2024, 2, 29, 23, 59, 58};
    EXPECT_EQ(DateTimeToArr(moment), (std::vector<int>{2024, 2, 29, 23, 59, 58}));
    EXPECT_EQ(ArrToDateTime(DateTimeToArr(moment)), moment);
}

TEST(DateArray, ReadsShortLongAndImpossibleArraysAsSomeRealMoment) {
    // Each refused array reads as this one moment, so a caller gets a valid date and no sign that
    // the input was bad.
    const DateTime fallback{1995, 9, 21, 0, 0, 0};
    // Two lengths are accepted: six entries, or three read as midnight of that day. Lengths 0, 1,
    // 5 and 7 give the fallback, and so does one bad field in an otherwise good array: 2023 has no
    // 29 February, hours end at 23 and minutes at 59, and years run from 1 to 9999.
    const struct {
        std::vector<int> arr;
        DateTime moment;
    } cases[] = {
        {{2080, 4, 12, 5, 27, 0}, {2080, 4, 12, 5, 27, 0}},
        {{2020, 4, 12}, {2020, 4, 12, 0, 0, 0}},
        {{1, 1, 1, 0, 0, 0}, {1, 1, 1, 0, 0, 0}},
        {{9999, 12, 31, 23, 59, 59}, {9999, 12, 31, 23, 59, 59}},
        {{}, fallback},
        {{2020}, fallback},
        {{2020, 4, 12, 5, 27}, fallback},
        {{2020, 4, 12, 5, 27, 0, 0}, fallback},
        {{2020, 13, 1, 0, 0, 0}, fallback},
        {{2023, 2, 29, 0, 0, 0}, fallback},
        {{2020, 4, 31}, fallback},
        {{2020, 4, 0}, fallback},
        {{2020, 4, 12, 24, 0, 0}, fallback},
        {{2020, 4, 12, 5, 60, 0}, fallback},
        {{2020, 4, 12, 5, 27, -1}, fallback},
        {{0, 1, 1, 0, 0, 0}, fallback},
        {{10000, 1, 1}, fallback},
        {{INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN}, fallback},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.arr));
        const DateTime read = ArrToDateTime(c.arr);
        EXPECT_EQ(read, c.moment);
        EXPECT_TRUE(read.IsValid());
    }
}

}  // namespace
}  // namespace ww

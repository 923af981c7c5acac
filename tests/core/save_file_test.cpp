/*
 * Tests the save format from the inside out: a record to JSON and back, JSON to Base64 text and
 * back, then the save file, its backup and the damaged copies in a real folder. The conversion
 * tests mostly run tables of input and expected result, and refusals are compared by error text as
 * well as by the absent record. The folder tests share a fixture with a fixed time, which makes
 * the names of kept-aside files predictable. They depend on the order of their writes, because
 * saving a different record over a readable file turns that file into the backup.
 */
#include "core/save_file.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <functional>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "platform/file_io.h"
#include "platform/json.h"
#include "platform/support/special_files.h"
#include "platform/support/temp_folder.h"

namespace ww {
namespace {

// A record in which every field, nested ones included, differs from its starting value.
MyInfo EveryFieldChanged() {
    // Fields are set one by one over the starting record, so a new saved field that is not set
    // here keeps its starting value and fails the key-by-key check in
    // RoundTripsARecordWithEveryFieldChanged.
    MyInfo m = StartingRecord();
    m.Version = "1.4.2";
    m.chapter = 3;
    m.stage = 57;
    m.maxStage = 51;
    // The two ends of int are also the values the reader clamps to, and they must come back
    // exactly.
    m.cash = INT_MAX;
    m.star = INT_MIN;
    m.diamond = 2000;
    m.makeCash = 130;
    m.makeGrade = 4;
    m.makePercent = 22;
    m.unionPercent = 16;
    m.dropCash = 9;
    m.bossDropCash = 270;
    m.rebirthCnt = 2;
    m.adCnt = 4;
    m.tutorial = 9;
    // Numbers of 29 and 31 digits fit no 64-bit integer, so these two fields must stay text all
    // the way through.
    m.enemyHpstr = "98765432109876543210987654321";
    m.bossHpstr = "1234567890123456789012345678901";
    m.unlockedTypeCnt = 6;
    m.fieldSlotCnt = 12;
    m.makeSlotCnt = 15;
    m.autoMerge = 0;
    m.sfx = 0;
    m.bgm = 0;
    m.isRebirth = 1;
    m.isFailStage = 1;
    m.goldBoxCnt = 1;
    m.diaBoxCnt = 2;
    m.legendBoxCnt = 3;
    m.bossBoxCnt = 4;
    m.lastBossBoxCnt = 5;
    m.bossFail = 1;
    // 0.095 has no exact float, and denorm_min is the smallest positive one; the written form must
    // read back to the same float, not to a neighbour or to zero.
    m.sfxVolume = 0.095f;
    m.bgmVolume = std::numeric_limits<float>::denorm_min();
    m.firstTutorial = {1, 1, 1, 0, 1, 0, 0, 1, 1};
    m.stageDescs = {1, 2, 3, 4, 6};
    m.boostTimes = {1800, 0, 59};
    m.logOutTimes = {2024, 2, 29, 23, 59, 58};
    m.dayShopResetTime = {2024, 3, 1, 0, 0, 0};
    m.freeboxTime = {2023, 12, 31, 12, 30, 15};
    m.newCnt = {0, 1, 2, 3, 4, 5, 6};
    m.bgs = {1, 1, 0, 1, 0, 1};
    m.selectCats = {3, 7, 10, 14};
    m.dayShopDatas[0] = {"dia", 3, 1, 120};
    // Leaves four entries where the starting list has five, so a reader that took the length from
    // the starting record would be caught.
    m.dayShopDatas.pop_back();
    m.slotDatas[0] = {20, 1, 23, 10000};
    m.slotDatas[5] = {5, 0, -1, -1};
    CardData& card = m.cardDatas[0];
    // The name mixes multi-byte UTF-8, quotes, a backslash and control characters, each of which
    // must survive JSON escaping. The floats include the largest finite one and the smallest
    // normal one.
    card = {"냥 \"quoted\" \\ \n\t\x01 😺", 40, 999, -3, 77, 123456, 3.4028235e38f, 1.17549435e-38f,
            3, 54321, 0.1f, -2.5e-3f, 8, 19, 123456.789f, 1.0e-10f, 998};
    m.cardDatas.emplace_back();  // a 29th card: the codec keeps whatever the list holds
    m.openItem = {3, 2, 9};
    m.returnPaidTimes = {2027, 5, 6, 7, 8, 9};
    return m;
}

TEST(RecordToJson, WritesTheKeysInFieldOrder) {
    // This tests the writer only because Json keeps keys in the order of the text; sorted keys
    // would put maxStage before stage.
    const Json json = Json::parse(RecordToJson(StartingRecord()));
    const std::vector<std::string> infoKeys = {
        "Version",       "chapter",        "stage",           "maxStage",
        "cash",          "star",           "diamond",         "makeCash",
        "makeGrade",     "makePercent",    "unionPercent",    "dropCash",
        "bossDropCash",  "rebirthCnt",     "adCnt",           "tutorial",
        "enemyHpstr",    "bossHpstr",      "unlockedTypeCnt", "fieldSlotCnt",
        "makeSlotCnt",   "autoMerge",      "sfx",             "bgm",
        "isRebirth",     "isFailStage",    "goldBoxCnt",      "diaBoxCnt",
        "legendBoxCnt",  "bossBoxCnt",     "lastBossBoxCnt",  "bossFail",
        "sfxVolume",     "bgmVolume",      "firstTutorial",   "stageDescs",
        "boostTimes",    "logOutTimes",    "dayShopResetTime", "freeboxTime",
        "newCnt",        "bgs",            "selectCats",      "dayShopDatas",
        "slotDatas",     "cardDatas",      "openItem",        "returnPaidTimes",
    };
    const std::vector<std::string> cardKeys = {
        "cardID",      "level",       "maxLevel",    "curCnt",        "maxCnt",
        "rarity",      "damage",      "standardDamage", "attackSpeed", "range",
        "skillvalue1", "skillvalue2", "Name",        "increase",      "upDamage",
        "upSkillvalue1", "upSkillvalue2",
    };
    const auto keys = [](const Json& object) {
        std::vector<std::string> names;
        for (const auto& item : object.items()) names.push_back(item.key());
        return names;
    };
    // The count is checked apart from the names, so dropping a key from both the writer and the
    // list above still fails.
    EXPECT_EQ(infoKeys.size(), 48u);
    EXPECT_EQ(keys(json), infoKeys);
    // Index 27 is the last of the 28 starting cards.
    EXPECT_EQ(keys(json["cardDatas"][27]), cardKeys);
    EXPECT_EQ(keys(json["slotDatas"][0]),
              (std::vector<std::string>{"slotID", "isCat", "catID", "catGrade"}));
    EXPECT_EQ(keys(json["dayShopDatas"][0]),
              (std::vector<std::string>{"itemID", "cnt", "isSell", "price"}));
    EXPECT_EQ(keys(json["openItem"]), (std::vector<std::string>{"id", "curcnt", "maxcnt"}));
}

TEST(RecordToJson, IsCompactWithRealsInTheirShortForm) {
    const std::string json = RecordToJson(StartingRecord());
    // dump() without an indent writes no white space, so equality also fixes the number format and
    // the escapes to those of the JSON library.
    EXPECT_EQ(json, Json::parse(json).dump());
    const struct {
        float value;
        const char* text;
    } cases[] = {{0.6f, "0.6"}, {0.095f, "0.095"}, {1.15f, "1.15"}, {1.0f, "1.0"},
                 {0.0f, "0.0"}, {0.012f, "0.012"}, {-2.5f, "-2.5"}, {100.0f, "100.0"}};
    // Widened to double, 0.6f would print as 0.6000000238418579. The comma in the search text pins
    // the end of the number, so such a tail fails, and whole values must keep their ".0".
    for (const auto& c : cases) {
        MyInfo info = StartingRecord();
        info.sfxVolume = c.value;
        EXPECT_NE(RecordToJson(info).find(std::string("\"sfxVolume\":") + c.text + ","),
                  std::string::npos)
            << c.text;
    }
    // The starting table reads as it was typed.
    EXPECT_NE(json.find("\"attackSpeed\":0.6,\"range\":2.5,"), std::string::npos);
    EXPECT_NE(json.find("\"skillvalue1\":0.095,"), std::string::npos);
}

TEST(RecordToJson, WritesWhatTheDocumentDumps) {
    MyInfo info = EveryFieldChanged();
    info.Version = "";
    info.enemyHpstr = "del \x7f";
    info.bossHpstr = "not UTF-8 \xff\xfe";
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // JSON has no form for NaN or the infinities, and \xff\xfe is not UTF-8, so this asks for
    // agreement between the compact and the indented writer, not for values that can be read back.
    // Other values test rounding and exponents: 123456789.0f is really held as 123456792.
    for (const float value : {-0.0f, 1e20f, 1e-7f, 123456789.0f, nan, inf, -inf}) {
        info.sfxVolume = value;
        EXPECT_EQ(RecordToJson(info), Json::parse(RecordToJson(info, 0)).dump()) << value;
    }
}

TEST(SaveText, RoundTripsARecordWithEveryFieldChanged) {
    const MyInfo changed = EveryFieldChanged();
    const MyInfo start = StartingRecord();

    // Every saved value differs from its starting one, down to each key of the nested records.
    const Json a = Json::parse(RecordToJson(changed));
    EXPECT_EQ(RecordToJson(changed), a.dump());  // written straight out, as the document dumps
    const Json b = Json::parse(RecordToJson(start));
    // A list counts as different as soon as one entry is, so this loop alone would pass a card
    // with a single changed key. The allDiffer calls below look inside the first entries.
    for (const auto& item : a.items()) EXPECT_NE(item.value(), b[item.key()]) << item.key();
    const auto allDiffer = [](const Json& x, const Json& y, const char* what) {
        for (const auto& item : x.items())
            EXPECT_NE(item.value(), y[item.key()]) << what << "." << item.key();
    };
    allDiffer(a["cardDatas"][0], b["cardDatas"][0], "cardDatas[0]");
    allDiffer(a["slotDatas"][0], b["slotDatas"][0], "slotDatas[0]");
    allDiffer(a["dayShopDatas"][0], b["dayShopDatas"][0], "dayShopDatas[0]");
    allDiffer(a["openItem"], b["openItem"], "openItem");

    const std::string text = EncodeSaveText(changed);
    // Also rules out line breaks, so the save is one unbroken line.
    EXPECT_EQ(text.find_first_not_of(
                  "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
              std::string::npos);
    const DecodeResult decoded = DecodeSaveText(text);
    // The record is dereferenced below, so a failed decode has to end the test here, with the
    // decoder's reason printed.
    ASSERT_TRUE(decoded.record) << decoded.error;
    EXPECT_EQ(*decoded.record, changed);
    EXPECT_EQ(RecordToJson(*decoded.record), RecordToJson(changed));  // floats bit for bit
}

TEST(SaveText, AcceptsSurroundingWhiteSpace) {
    const std::string text = EncodeSaveText(EveryFieldChanged());
    // The trimming belongs to DecodeSaveText: DecodeBase64 itself refuses a trailing newline, as
    // RefusesMalformedText shows.
    for (const std::string& padded : {text + "\n", text + "\r\n", " \t" + text + "  \n"}) {
        const DecodeResult decoded = DecodeSaveText(padded);
        ASSERT_TRUE(decoded.record) << decoded.error;
        EXPECT_EQ(*decoded.record, EveryFieldChanged());
    }
}

TEST(RecordFromJson, AcceptsIndentedJson) {
    // An indent of 0 still differs from the compact form, since it puts each value on a line of
    // its own.
    for (const int indent : {0, 1, 4}) {
        const DecodeResult decoded = RecordFromJson(RecordToJson(EveryFieldChanged(), indent));
        ASSERT_TRUE(decoded.record) << decoded.error;
        EXPECT_EQ(*decoded.record, EveryFieldChanged());
    }
    const DecodeResult spaced = RecordFromJson(" {\r\n\t\"cash\" :\n 5 , \"stage\":6 }\n");
    ASSERT_TRUE(spaced.record) << spaced.error;
    EXPECT_EQ(spaced.record->cash, 5);
    EXPECT_EQ(spaced.record->stage, 6);
}

TEST(RecordFromJson, ReadsIntegersWrittenAsRealsAndHoldsBigOnes) {
    // A real is accepted for an integer field when it has no fraction, and a number outside int is
    // clamped, not refused: 2147483648 is one past INT_MAX and reads as INT_MAX. 16777216 is 2^24,
    // the end of the range in which a float holds every integer. The large reals stay inside float
    // range, because 1e39 would already be refused as not JSON.
    const struct {
        const char* text;
        int value;
    } cases[] = {
        {"5", 5},
        {"5.0", 5},
        {"-7.0", -7},
        {"-0.0", 0},
        {"1e3", 1000},
        {"16777216.0", 16777216},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        {"2147483648", INT_MAX},
        {"-2147483649", INT_MIN},
        {"99999999999999999999999", INT_MAX},
        {"1e30", INT_MAX},
        {"-1e38", INT_MIN},
    };
    for (const auto& c : cases) {
        const DecodeResult decoded = RecordFromJson(std::string("{\"cash\":") + c.text + "}");
        ASSERT_TRUE(decoded.record) << c.text << ": " << decoded.error;
        EXPECT_EQ(decoded.record->cash, c.value) << c.text;
    }
}

TEST(RecordFromJson, ReadsRealsWrittenAsIntegers) {
    const struct {
        const char* text;
        float value;
    } cases[] = {{"1", 1.0f}, {"0", 0.0f}, {"-3", -3.0f}, {"0.6", 0.6f}, {"6e-1", 0.6f},
                 {"3.4028235e38", std::numeric_limits<float>::max()}};
    for (const auto& c : cases) {
        const DecodeResult decoded = RecordFromJson(std::string("{\"bgmVolume\":") + c.text + "}");
        ASSERT_TRUE(decoded.record) << c.text << ": " << decoded.error;
        // Exact equality is intended: 0.6 and 6e-1 must both land on the same float as the literal
        // 0.6f, and 3.4028235e38 on the largest float, not on infinity.
        EXPECT_EQ(decoded.record->bgmVolume, c.value) << c.text;
    }
}

TEST(RecordFromJson, MissingKeysKeepTheirStartingValuesAndUnknownKeysAreIgnored) {
    // Missing keys inside a list entry are filled by position, from the starting entry at the same
    // index. {"level":5} therefore becomes starting card 0 with level 5, while the second entry
    // comes out as starting card 1 unchanged, because its cardID of 1 is already the starting one
    // and its other key is skipped.
    const DecodeResult decoded = RecordFromJson(
        R"({"future":{"x":[1,2]},"stage":12,"cardDatas":[{"level":5},{"cardID":1,"unknown":0}],)"
        R"("slotDatas":[{"isCat":1}],"openItem":{"maxcnt":4}})");
    ASSERT_TRUE(decoded.record) << decoded.error;
    MyInfo expected = StartingRecord();
    expected.stage = 12;
    expected.cardDatas.resize(2);  // a list is replaced whole: only the entries in the file
    expected.cardDatas[0].level = 5;
    expected.slotDatas.resize(1);
    expected.slotDatas[0].isCat = 1;
    expected.openItem.maxcnt = 4;
    EXPECT_EQ(*decoded.record, expected);

    // Entries past the starting list have no starting entry to take values from.
    const DecodeResult longer = RecordFromJson(R"({"dayShopDatas":[{},{},{},{},{},{"cnt":2}]})");
    ASSERT_TRUE(longer.record) << longer.error;
    ASSERT_EQ(longer.record->dayShopDatas.size(), 6u);
    EXPECT_EQ(longer.record->dayShopDatas[4], StartingRecord().dayShopDatas[4]);
    EXPECT_EQ(longer.record->dayShopDatas[5], DayShopData("", 2, 0, 0));

    // An object without keys is a valid save and reads as the starting record, with no error.
    const DecodeResult empty = RecordFromJson("{}");
    ASSERT_TRUE(empty.record) << empty.error;
    EXPECT_EQ(*empty.record, StartingRecord());
}

TEST(RecordFromJson, RefusesValuesOfTheWrongType) {
    // Each error leads with the path to the value, with list indexes in brackets and members after
    // a dot, so a bad Name in the second card is cardDatas[1].Name. Types are not converted: true
    // is not 1, null does not count as a missing key, and 1.5 is refused although 5.0 reads as 5.
    const struct {
        const char* json;
        const char* error;
    } cases[] = {
        {"[]", "record: expected an object"},
        {"5", "record: expected an object"},
        {R"({"cash":"4"})", "cash: expected an integer"},
        {R"({"cash":1.5})", "cash: expected an integer"},
        {R"({"cash":true})", "cash: expected an integer"},
        {R"({"cash":null})", "cash: expected an integer"},
        {R"({"sfxVolume":"1"})", "sfxVolume: expected a float"},
        {R"({"Version":1})", "Version: expected a string"},
        {R"({"selectCats":{}})", "selectCats: expected an array"},
        {R"({"selectCats":[0,"1"]})", "selectCats[1]: expected an integer"},
        {R"({"cardDatas":[5]})", "cardDatas[0]: expected an object"},
        {R"({"cardDatas":[{},{"Name":5}]})", "cardDatas[1].Name: expected a string"},
        {R"({"openItem":[]})", "openItem: expected an object"},
        {R"({"openItem":{"id":"2"}})", "openItem.id: expected an integer"},
    };
    for (const auto& c : cases) {
        const DecodeResult decoded = RecordFromJson(c.json);
        // One bad value refuses the whole record; the field is not quietly put back to its
        // starting value.
        EXPECT_FALSE(decoded.record) << c.json;
        EXPECT_EQ(decoded.error, c.error) << c.json;
    }
}

TEST(Base64, EncodesTheStandardVectors) {
    // \xfb\xff reaches the last two characters of the alphabet: its 16 bits, filled up to 18,
    // split into 62, 63 and 60, which gives +/8 and one padding character. The strings built with
    // a length hold bytes that a plain literal could lose, as it would end at the first zero.
    const struct {
        std::string bytes;
        const char* text;
    } cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {std::string("\xfb\xff", 2), "+/8="},
        {std::string("\0\0\0", 3), "AAAA"},
        {"냥", "64Ol"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EncodeBase64(c.bytes), c.text) << c.text;
        EXPECT_EQ(DecodeBase64(c.text), c.bytes) << c.text;
    }
}

TEST(Base64, RefusesMalformedText) {
    // Refusing non-zero padding bits leaves one spelling for each byte string. In "Zh==" the h
    // stands for 33, binary 100001, whose low four bits belong to no byte and must be zero;
    // "Zg==", with g as 32, is the accepted form.
    const char* cases[] = {
        "Zg",        // no padding
        "Zg=",       // length not a multiple of four
        "Zm9vY",     // ditto
        "Zm9v!A==",  // character outside the alphabet
        "Zm9v-_==",  // the URL-safe alphabet is another alphabet
        "Zm9v Yg==", // white space inside
        "Zm9vYg==\n",
        "Zm=v",      // padding in the middle
        "=Zm9",
        "Z===",      // three padding characters
        "====",
        "Zh==",      // padding bits not zero
        "Zm9=",
    };
    for (const char* text : cases) EXPECT_EQ(DecodeBase64(text), std::nullopt) << text;
}

TEST(SaveText, ReportsWhyADamagedTextCannotBeRead) {
    // The cases follow the stages of decoding: Base64, UTF-8, JSON, then the types of the fields.
    // The second one is cut to 10 characters, not a multiple of four, so it fails at the first
    // stage although each character is valid.
    const struct {
        std::string text;
        const char* error;
    } cases[] = {
        {"not base64!", "not Base64"},
        {EncodeBase64("{\"cash\":4}").substr(0, 10), "not Base64"},
        {EncodeBase64("{\"Version\":\"\xff\"}"), "not UTF-8"},
        {EncodeBase64("{\"cash\":"), "not JSON"},
        {EncodeBase64("{\"sfxVolume\":1e39}"), "not JSON"},  // beyond float range
        {EncodeBase64(""), "not JSON"},
        {EncodeBase64("{\"cash\":\"4\"}"), "cash: expected an integer"},
    };
    for (const auto& c : cases) {
        const DecodeResult decoded = DecodeSaveText(c.text);
        EXPECT_FALSE(decoded.record) << c.text;
        // Only the start of the message is compared, because the JSON stage may add detail after
        // it.
        EXPECT_EQ(decoded.error.substr(0, std::string(c.error).size()), c.error) << c.text;
    }
}

TEST(SaveText, ConvertsToAndFromJsonForTheSupportTool) {
    const std::string text = EncodeSaveText(EveryFieldChanged());
    const TextResult json = DecodeSaveTextToJson(text);
    ASSERT_TRUE(json.text) << json.error;
    // The tool's JSON is indented by two spaces, which this search text pins down.
    EXPECT_NE(json.text->find("\n  \"chapter\": 3,\n"), std::string::npos);
    const TextResult back = JsonToSaveText(*json.text);
    ASSERT_TRUE(back.text) << back.error;
    // The same text comes back although the JSON was indented, so JsonToSaveText writes the record
    // anew and does not just encode the text it was given.
    EXPECT_EQ(*back.text, text);

    EXPECT_EQ(DecodeSaveTextToJson("####").error, "not Base64");
    // The way back applies the same type checks as loading, so hand-edited JSON with a wrong type
    // yields an error and no save text.
    EXPECT_EQ(JsonToSaveText("{\"cash\":[]}").error, "cash: expected an integer");
}

// On disk: a save folder with the game's file names.
class SaveFolder : public ::testing::Test {
protected:
    // Passed to each load in place of the clock, so kAside can be worked out beforehand. January
    // also shows the zero padding: the date part becomes 20240131.
    static constexpr DateTime kNow{2024, 1, 31, 23, 59, 59};
    const std::string kSave{kSaveFileName};
    const std::string kBackup = BackupPath(kSaveFileName).string();
    const std::string kAside = KeptAsideName(kSaveFileName, kNow);

    // The stage alone tells records apart, so an expected Record(5) says which of several saves
    // was found.
    static MyInfo Record(int stage) {
        MyInfo info = StartingRecord();
        info.stage = stage;
        return info;
    }
    // Writes bytes directly, without WriteSaveFile, so a test can plant damage without changing
    // the backup. A failed ASSERT ends this helper only, not the test that called it.
    void Put(const std::string& name, const std::string& bytes) {
        ASSERT_TRUE(WriteFileAtomically(folder / name, bytes));
    }
    std::string Get(const std::string& name) const {
        // The placeholder contains characters outside the Base64 alphabet, so an absent file can
        // never compare equal to an encoded save.
        return ReadWholeFile(folder / name).value_or("<missing>");
    }

    // Must stay declared before file: members are initialised in order, and file is built from
    // this one. Each test gets its own fixture, and so its own folder.
    TempFolder folder;
    const std::filesystem::path file = folder / kSaveFileName;
};

// Players' saves are found by these names; a new version that named them otherwise would
// start every player over.
TEST_F(SaveFolder, TheNamesOnDiskStayTheOnesEarlierVersionsWrote) {
    EXPECT_EQ(kSave, "myinfo.txt");
    EXPECT_EQ(kBackup, "myinfo.txt.bak");
    EXPECT_EQ(kAside, "myinfo.damaged-20240131-235959.txt");
    // The first copy carries no number; later ones made in the same second count from 2.
    EXPECT_EQ(KeptAsideName(kSaveFileName, kNow, 2), "myinfo.damaged-20240131-235959-2.txt");
}

TEST_F(SaveFolder, WritesTheFileAndKeepsThePreviousOneAsTheBackup) {
    ASSERT_TRUE(WriteSaveFile(file, Record(4)));
    // With nothing to replace, the first save makes no backup, and no temporary file is left
    // behind.
    EXPECT_EQ(folder.Entries(), std::set<std::string>{kSave});
    EXPECT_EQ(Get(kSave), EncodeSaveText(Record(4)));

    ASSERT_TRUE(WriteSaveFile(file, Record(5)));
    ASSERT_TRUE(WriteSaveFile(file, Record(6)));
    EXPECT_EQ(folder.Entries(), (std::set<std::string>{kSave, kBackup}));
    EXPECT_EQ(Get(kSave), EncodeSaveText(Record(6)));
    // There is one backup, not a history: after saves 4, 5 and 6 the backup holds 5, and 4 is
    // gone.
    EXPECT_EQ(Get(kBackup), EncodeSaveText(Record(5)));

    // Saving what is already there keeps the older backup.
    ASSERT_TRUE(WriteSaveFile(file, Record(6)));
    // Had the repeated save rotated the files, both would now hold record 6 and the older state
    // would be lost.
    EXPECT_EQ(Get(kBackup), EncodeSaveText(Record(5)));

    const LoadOutcome loaded = LoadSaveFile(file, kNow);
    EXPECT_EQ(loaded.source, LoadSource::File);
    EXPECT_EQ(loaded.record, Record(6));
    EXPECT_EQ(loaded.problem, "");
    EXPECT_TRUE(loaded.keptAside.empty());
}

TEST_F(SaveFolder, ADamagedFileNeverBecomesTheBackup) {
    ASSERT_TRUE(WriteSaveFile(file, Record(4)));
    ASSERT_TRUE(WriteSaveFile(file, Record(5)));
    // Replaces record 5 in the file while the backup still holds 4. The next save finds a file it
    // cannot decode and leaves the backup at 4, the last good state left.
    Put(kSave, "garbage");
    ASSERT_TRUE(WriteSaveFile(file, Record(6)));
    EXPECT_EQ(Get(kSave), EncodeSaveText(Record(6)));
    EXPECT_EQ(Get(kBackup), EncodeSaveText(Record(4)));
}

TEST_F(SaveFolder, AFailedWriteReportsFalse) {
    EXPECT_FALSE(WriteSaveFile(folder / "no-such-folder" / kSaveFileName, Record(4)));
}

TEST_F(SaveFolder, NoFileIsAFirstStart) {
    const LoadOutcome loaded = LoadSaveFile(file, kNow);
    // NoFile means that neither the file nor a backup exists. It carries no problem text, which
    // sets it apart from Damaged, where there is no record either.
    EXPECT_EQ(loaded.source, LoadSource::NoFile);
    EXPECT_FALSE(loaded.record);
    EXPECT_EQ(loaded.problem, "");
    EXPECT_TRUE(folder.Entries().empty());
}

TEST_F(SaveFolder, ADamagedFileIsKeptAsideAndTheBackupLoaded) {
    const std::string good = EncodeSaveText(Record(7));
    const std::string valid = EncodeSaveText(Record(8));
    // The two cuts fail at different stages. For a text of 100 characters, size / 2 is 50 and
    // breaks a Base64 group, while size / 8 * 4 is 48, which decodes and leaves broken JSON to be
    // noticed. \xc0\xaf is an overlong form of '/', which UTF-8 forbids.
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"truncated", valid.substr(0, valid.size() / 2)},
        {"truncated on a Base64 group", valid.substr(0, valid.size() / 8 * 4)},
        {"empty", ""},
        {"bad Base64", "@@@@"},
        {"bad UTF-8", EncodeBase64("{\"Version\":\"\xc0\xaf\"}")},
        {"bad JSON", EncodeBase64("{\"cash\":4,")},
        {"wrong types", EncodeBase64("{\"slotDatas\":{}}")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new folder for each case, as a kept-aside file from the case before would push the
        // next name on to "-2".
        TempFolder here;
        const auto saveFile = here / kSaveFileName;
        ASSERT_TRUE(WriteFileAtomically(saveFile, c.bytes));
        ASSERT_TRUE(WriteFileAtomically(BackupPath(here / kSaveFileName), good));

        const LoadOutcome loaded = LoadSaveFile(saveFile, kNow);
        EXPECT_EQ(loaded.source, LoadSource::Backup);
        EXPECT_EQ(loaded.record, Record(7));
        // The reason differs from case to case, so only the file name and the ": " after it, two
        // characters, are compared.
        EXPECT_EQ(loaded.problem.substr(0, kSave.size() + 2), kSave + ": ");
        ASSERT_EQ(loaded.keptAside.size(), 1u);
        EXPECT_EQ(loaded.keptAside[0], here / kAside);
        EXPECT_EQ(ReadWholeFile(here / kAside), c.bytes);
        // The damaged file is moved, not copied: its old name is free again, so the next save has
        // nothing to rotate into the backup.
        EXPECT_EQ(here.Entries(), (std::set<std::string>{kAside, kBackup}));

        // The next save starts a new file and leaves the good backup alone.
        ASSERT_TRUE(WriteSaveFile(saveFile, Record(9)));
        EXPECT_EQ(ReadWholeFile(BackupPath(here / kSaveFileName)), good);
    }
}

// What a save can hold that reading must refuse without reading it whole, or waiting on it,
// or building it: each is kept aside and the backup loaded.
TEST_F(SaveFolder, ASpecialHugeOrDeepSaveIsKeptAsideAndTheBackupLoaded) {
    // Coded as Base64, these 400,000 brackets take about 533 KB, below the 1 MB limit, so it is
    // the depth check that has to refuse them. deeperThanARecord is the edge case: kMostJsonDepth
    // arrays plus the object around them go one level past the limit.
    const std::string nested = std::string(200000, '[') + std::string(200000, ']');
    const std::string deeperThanARecord = std::string(kMostJsonDepth, '[') +
                                          std::string(kMostJsonDepth, ']');
    const struct {
        const char* what;
        // A function rather than bytes, since a pipe or a device cannot be described by its
        // content. A pipe without a writer would block a reader, and /dev/zero never ends.
        std::function<void(const std::filesystem::path&)> make;
        std::string problem;
    } cases[] = {
        {"a pipe", [](const auto& path) { MakeSpecialFile(path, SpecialFile::Pipe); },
         kSave + ": not a regular file"},
        {"/dev/zero", [](const auto& path) { MakeSpecialFile(path, SpecialFile::ZeroDevice); },
         kSave + ": not a regular file"},
        {"400 MB", [](const auto& path) { MakeSpecialFile(path, SpecialFile::Huge); },
         kSave + ": larger than 1 MB"},
        {"200,000 arrays in the first key",
         [&](const auto& path) {
             WriteFileAtomically(path, EncodeBase64("{\"Version\":" + nested + "}"));
         },
         kSave + ": not JSON: nested deeper than 16 levels"},
        {"deep under a key the record does not have",
         [&](const auto& path) {
             WriteFileAtomically(path, EncodeBase64("{\"stage\":9,\"x\":" + deeperThanARecord +
                                                    "}"));
         },
         kSave + ": not JSON: nested deeper than 16 levels"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder here;
        c.make(here / kSaveFileName);
        ASSERT_TRUE(WriteFileAtomically(BackupPath(here / kSaveFileName), EncodeSaveText(Record(7))));
        const LoadOutcome loaded = LoadSaveFile(here / kSaveFileName, kNow);
        EXPECT_EQ(loaded.source, LoadSource::Backup);
        EXPECT_EQ(loaded.record, Record(7));
        // Compared in full, unlike the problems of ordinary damage, so the limits named in the
        // messages are fixed too.
        EXPECT_EQ(loaded.problem, c.problem);
        EXPECT_EQ(loaded.keptAside, std::vector<std::filesystem::path>{here / kAside});
        EXPECT_EQ(here.Entries(), (std::set<std::string>{kAside, kBackup}));
        // The next save is a plain file and keeps the good backup.
        ASSERT_TRUE(WriteSaveFile(here / kSaveFileName, Record(8)));
        EXPECT_EQ(LoadSaveFile(here / kSaveFileName, kNow).record, Record(8));
        EXPECT_EQ(ReadWholeFile(BackupPath(here / kSaveFileName)), EncodeSaveText(Record(7)));
    }
}

TEST_F(SaveFolder, AnInterruptedWriteStillLoads) {
    ASSERT_TRUE(WriteSaveFile(file, Record(4)));
    ASSERT_TRUE(WriteSaveFile(file, Record(5)));
    // The temporary file of a write that stopped part-way sits beside the old file.
    const std::string next = EncodeSaveText(Record(6));
    // Loading has to ignore this name: record 6 was never completed, and record 5 in the main file
    // is still whole.
    Put(kSave + ".tmp", next.substr(0, next.size() / 3));
    LoadOutcome loaded = LoadSaveFile(file, kNow);
    EXPECT_EQ(loaded.source, LoadSource::File);
    EXPECT_EQ(loaded.record, Record(5));

    // A file cut short by a write that went straight at it.
    Put(kSave, next.substr(0, next.size() - 7));
    loaded = LoadSaveFile(file, kNow);
    EXPECT_EQ(loaded.source, LoadSource::Backup);
    EXPECT_EQ(loaded.record, Record(4));
}

TEST_F(SaveFolder, AMissingFileFallsBackToTheBackup) {
    Put(kBackup, EncodeSaveText(Record(11)));
    const LoadOutcome loaded = LoadSaveFile(file, kNow);
    EXPECT_EQ(loaded.source, LoadSource::Backup);
    EXPECT_EQ(loaded.record, Record(11));
    // An absent file next to a backup is a problem to report, not a first start, but there is
    // nothing to keep aside.
    EXPECT_EQ(loaded.problem, kSave + ": missing");
    EXPECT_TRUE(loaded.keptAside.empty());
}

TEST_F(SaveFolder, BothDamagedAreKeptAsideWithoutOverwritingEarlierCopies) {
    Put(kAside, "an earlier damaged copy");
    Put(kSave, "first");
    Put(kBackup, "second");
    const LoadOutcome loaded = LoadSaveFile(file, kNow);
    EXPECT_EQ(loaded.source, LoadSource::Damaged);
    EXPECT_FALSE(loaded.record);
    EXPECT_EQ(loaded.problem, kSave + ": not Base64; " + kBackup + ": not Base64");
    // The plain name is taken by the earlier copy, so the file gets "-2" and the backup "-3". Both
    // are named after the save file, even the one that came from the backup, and they are listed
    // in the order they were tried.
    const std::vector<std::filesystem::path> aside = {
        folder / KeptAsideName(kSaveFileName, kNow, 2),
        folder / KeptAsideName(kSaveFileName, kNow, 3)};
    EXPECT_EQ(loaded.keptAside, aside);
    EXPECT_EQ(Get(kAside), "an earlier damaged copy");
    EXPECT_EQ(Get(KeptAsideName(kSaveFileName, kNow, 2)), "first");
    EXPECT_EQ(Get(KeptAsideName(kSaveFileName, kNow, 3)), "second");
    // Just the three copies are left: both damaged files have moved away from their own names.
    EXPECT_EQ(folder.Entries().size(), 3u);
}

TEST_F(SaveFolder, AMissingFileAndADamagedBackupIsDamaged) {
    Put(kBackup, EncodeBase64("{"));
    const LoadOutcome loaded = LoadSaveFile(file, kNow);
    EXPECT_EQ(loaded.source, LoadSource::Damaged);
    // Stops at "not J", which is enough to tell this from the Base64 and UTF-8 errors without
    // fixing the parser's own wording.
    const std::string told = kSave + ": missing; " + kBackup + ": not J";
    EXPECT_EQ(loaded.problem.substr(0, told.size()), told);
    // The damaged backup takes the plain kept-aside name here, because no other copy has used it.
    EXPECT_EQ(folder.Entries(), std::set<std::string>{kAside});
}

}  // namespace
}  // namespace ww

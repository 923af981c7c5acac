/*
 * Opens a GameScene over a temporary data folder and checks what the GameManager makes of the save
 * it finds there: a plain load, a patch, a repair, a fall back to the backup or a fresh start. A
 * test usually writes a save, calls Open to start the scene and run one frame, then compares the
 * live record with what ReadSave decodes from disk. The fixture sets the clock because the name of
 * a damaged file kept aside is built from the time. The manager belongs to the open scene, so
 * tests that close and reopen it take a new reference. Later tests cover life events, the reset
 * and saves that fail.
 */
#include "core/game_manager.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/date_array.h"
#include "core/game_scene.h"
#include "platform/button.h"
#include "platform/file_io.h"
#include "platform/label.h"
#include "platform/support/special_files.h"
#include "platform/support/temp_folder.h"

namespace ww {
namespace {

class GameManagerTest : public ::testing::Test {
protected:
    // Must match the moment given to kAside below, or the tests that look for the file kept aside
    // would search for another name.
    GameManagerTest() { device.SetClock({2026, 12, 24, 9, 30, 0}); }

    std::filesystem::path SaveFile() const { return data / kSaveFileName; }
    // Where a damaged save goes, stamped with the test's clock.
    const std::string kAside = KeptAsideName(kSaveFileName, {2026, 12, 24, 9, 30, 0});

    // A record as a player at `stage` would have saved it.
    MyInfo SavedAt(int stage, int rebirthCnt = 0) {
        // Begins from a complete starting record, so a test changes just the parts it is about and
        // nothing else needs repair.
        MyInfo info = StartingRecord();
        // The device's own version keeps the start from patching the record; a test that wants the
        // patch sets an older one.
        info.Version = device.Version();
        info.stage = stage;
        info.rebirthCnt = rebirthCnt;
        // Differs from the 4 a new game has, so a kept record can be told from one that was
        // started over.
        info.cash = 777;
        return info;
    }

    MyInfo ReadSave() const {
        // EXPECT is used since ASSERT cannot stand in a function that returns a value. The empty
        // fallbacks let the test run on, and it still fails by the checks here.
        const auto text = ReadWholeFile(SaveFile());
        EXPECT_TRUE(text.has_value());
        DecodeResult decoded = DecodeSaveText(text.value_or(""));
        EXPECT_TRUE(decoded.record.has_value()) << decoded.error;
        return decoded.record.value_or(MyInfo{});
    }

    // The reference is good for this launch; call Open again after a Close or Quit.
    GameManager& Open() {
        scene.Open();
        // One frame has run before a test looks, so the texts and buttons it checks have had a
        // chance to be set.
        engine.RunFrame(FrameClock::kFixedStep);
        return *scene.Manager();
    }

    TempFolder data;
    // Members are built in the order they are declared and destroyed in reverse. The device needs
    // the folder's path, the engine needs device and audio, and the scene needs the engine, so
    // this order must stay.
    HeadlessDevice device{data.Path()};
    RecordingAudio audio;
    Engine engine{device, audio};
    GameScene scene{engine};
};

TEST_F(GameManagerTest, FirstLaunchStartsFromTheStartingRecordAndSavesIt) {
    GameManager& game = Open();
    MyInfo expected = StartingRecord();
    expected.Version = device.Version();  // the first start migrates the empty version
    expected.makePercent = 12;
    expected.unionPercent = 12;
    EXPECT_EQ(game.myInfo, expected);
    // Step 5 re-initialised the record, so the dates are the starting ones, not today.
    EXPECT_EQ(ArrToDateTime(game.myInfo.logOutTimes), (DateTime{2080, 4, 12, 5, 27, 0}));
    EXPECT_EQ(ReadSave(), game.myInfo);
    // The fallback 99 tells a stored 0 from a setting that was never written.
    EXPECT_EQ(engine.settings.GetInt("language", 99), 0);  // chosen from the device: English
    EXPECT_EQ(game.saving.saveNotice, "");
    EXPECT_EQ(GameManager::Instance, &game);
    EXPECT_FALSE(game.home.makeBtn->interactable);
    EXPECT_EQ(game.home.cashText->text, "4");
    EXPECT_EQ(game.home.makeGradeText->text, "1");
}

// A record below stage 4 with no rebirth is started over, which shows as cash 4. Stage 4 keeps its
// 777, and so does stage 2 once there has been a rebirth. The summon button follows: it reacts for
// the kept records and not for the restarted ones.
TEST_F(GameManagerTest, EarlyStagesStartOverButLaterOnesAreKept) {
    const struct {
        int stage;
        int rebirthCnt;
        int cashAfterStart;
        bool summonReacts;
    } cases[] = {{1, 0, 4, false}, {3, 0, 4, false}, {4, 0, 777, true}, {2, 1, 777, true}};
    for (const auto& c : cases) {
        ASSERT_TRUE(WriteSaveFile(SaveFile(), SavedAt(c.stage, c.rebirthCnt)));
        GameManager& game = Open();
        EXPECT_EQ(game.myInfo.cash, c.cashAfterStart) << "stage " << c.stage;
        EXPECT_EQ(game.home.makeBtn->interactable, c.summonReacts) << "stage " << c.stage;
        // Ends this launch before the next case writes its own save and opens again.
        scene.Close();
    }
}

// The numbers fit 80 more hit points per rebirth for an enemy and 1000 for a boss: with two
// rebirths 20 + 160 = 180 and 200 + 2000 = 2200, with three 20 + 240 = 260. Enemy and boss are
// judged apart, so in the third row 9000 stays while the boss's 200 is still raised. The
// thirty-digit value also shows that hit points must not pass through a built-in integer.
TEST_F(GameManagerTest, RebirthRaisesOnlyTheStartingHitPoints) {
    const struct {
        int rebirthCnt;
        const char* enemyHpstr;
        const char* bossHpstr;
        const char* enemyHp;
        const char* bossHp;
    } cases[] = {
        {2, "20", "200", "180", "2200"},
        {0, "20", "200", "20", "200"},
        {2, "9000", "200", "9000", "2200"},  // written back by a clear: already tougher
        {3, "20", "123456789012345678901234567890", "260", "123456789012345678901234567890"},
    };
    for (const auto& c : cases) {
        // Stage 10 is past the early stages that start over, so the saved hit points survive to be
        // checked.
        MyInfo saved = SavedAt(10, c.rebirthCnt);
        saved.enemyHpstr = c.enemyHpstr;
        saved.bossHpstr = c.bossHpstr;
        ASSERT_TRUE(WriteSaveFile(SaveFile(), saved));
        for (int launch = 0; launch < 2; ++launch) {  // the same at every launch
            GameManager& game = Open();
            EXPECT_EQ(game.stageFlow.enemyHp.ToString(), c.enemyHp) << c.enemyHpstr;
            EXPECT_EQ(game.stageFlow.bossHp.ToString(), c.bossHp) << c.bossHpstr;
            scene.Close();
        }
    }
}

// An old version in the save makes the start run the patch. Copy counts are worked out again, so
// card 3 drops from 40 to 1, while card 25 at level 7 gets 10 and card 26 at level 5 gets 6.
// Backgrounds 1 and 3 were bought and stay, and background 0 is switched on. The new version is
// also on disk after the start, so the next launch has nothing to patch.
TEST_F(GameManagerTest, PatchRestoresCopyCountsAndKeepsBoughtBackgrounds) {
    MyInfo saved = SavedAt(40);
    saved.Version = "0.0.9";
    saved.cardDatas[3].maxCnt = 40;
    saved.cardDatas[25].level = 7;
    saved.cardDatas[26].level = 5;
    saved.bgs = {0, 1, 0, 1, 0, 0};
    ASSERT_TRUE(WriteSaveFile(SaveFile(), saved));
    GameManager& game = Open();
    EXPECT_EQ(game.myInfo.Version, device.Version());
    EXPECT_EQ(game.myInfo.cardDatas[3].maxCnt, 1);
    EXPECT_EQ(game.myInfo.cardDatas[25].maxCnt, 10);
    EXPECT_EQ(game.myInfo.cardDatas[26].maxCnt, 6);
    EXPECT_EQ(game.myInfo.cardDatas[24].maxCnt, 3);
    EXPECT_EQ(game.myInfo.bgs, (std::vector<int>{1, 1, 0, 1, 0, 0}));
    // 20 with card 26 at level 5, where a first launch has 12.
    EXPECT_EQ(game.myInfo.makePercent, 20);
    EXPECT_EQ(ReadSave().Version, device.Version());
}

TEST_F(GameManagerTest, PatchCopiesForTheSlotCardByLevel) {
    GameManager& game = Open();
    // Levels 0 and 8 lie just outside the 1 to 7 the card can have and give no copies. Spelling
    // out the first pair fixes the element type for the bare ones after it.
    for (const auto& [level, copies] : {std::pair{1, 2}, {4, 5}, {7, 10}, {0, 0}, {8, 0}}) {
        game.myInfo.cardDatas[25].level = level;
        // Called directly, since the start has already brought the version up to date and would
        // not patch again.
        game.Patch();
        EXPECT_EQ(game.myInfo.cardDatas[25].maxCnt, copies) << "level " << level;
    }
}

// The odd count of 40 on card 3 is what the patch would set back to 1, so finding it unchanged
// proves that the patch did not run.
TEST_F(GameManagerTest, SameVersionIsNotPatched) {
    MyInfo saved = SavedAt(40);
    saved.cardDatas[3].maxCnt = 40;
    ASSERT_TRUE(WriteSaveFile(SaveFile(), saved));
    EXPECT_EQ(Open().myInfo.cardDatas[3].maxCnt, 40);
}

TEST_F(GameManagerTest, DamagedSaveFallsBackToTheBackupAndSaysSo) {
    ASSERT_TRUE(WriteSaveFile(SaveFile(), SavedAt(20)));
    ASSERT_TRUE(WriteSaveFile(SaveFile(), SavedAt(21)));  // stage 20 is now the backup
    // Written without WriteSaveFile, which would have moved stage 21 into the backup in place of
    // stage 20.
    ASSERT_TRUE(WriteFileAtomically(SaveFile(), "not base64 at all!"));
    GameManager& game = Open();
    EXPECT_EQ(game.myInfo.stage, 20);
    EXPECT_EQ(game.saving.saveNotice, "restored-backup");
    EXPECT_TRUE(data.Entries().contains(kAside));
}

// A pipe in the save's place would hold the start for ever; a link to /dev/zero would read
// until memory ran out; a deep record would be built before it was judged.
TEST_F(GameManagerTest, ASpecialOrDeepSaveStartsOnTheBackupAtOnceAndSaysWhy) {
    // 200000 arrays inside one another, far past the 16 levels the reader allows. The text is
    // valid base64, so it is the nesting that gets it refused.
    const std::string deep = EncodeBase64("{\"Version\":" + std::string(200000, '[') +
                                          std::string(200000, ']') + "}");
    const struct {
        const char* what;
        std::function<void(const std::filesystem::path&)> make;
        std::string problem;
    } cases[] = {
        {"a pipe", [](const auto& file) { MakeSpecialFile(file, SpecialFile::Pipe); },
         ": not a regular file"},
        {"/dev/zero", [](const auto& file) { MakeSpecialFile(file, SpecialFile::ZeroDevice); },
         ": not a regular file"},
        {"deep", [&](const auto& file) { WriteFileAtomically(file, deep); },
         ": not JSON: nested deeper than 16 levels"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The backup is written straight to its path because the save's own place is about to hold
        // something that is not a save.
        ASSERT_TRUE(WriteFileAtomically(BackupPath(SaveFile()), EncodeSaveText(SavedAt(20))));
        // The previous case left a regular file here when it quit, and the special file needs the
        // name to be free.
        std::filesystem::remove(SaveFile());
        c.make(SaveFile());
        // Capturing has to begin before the scene opens, as the message is written during the
        // start.
        testing::internal::CaptureStderr();
        GameManager& game = Open();
        const std::string told = testing::internal::GetCapturedStderr();
        EXPECT_EQ(game.myInfo.stage, 20);
        EXPECT_EQ(game.saving.saveNotice, "restored-backup");
        const std::string problem = std::string(kSaveFileName) + c.problem;
        EXPECT_EQ(game.saving.saveProblem, problem);
        EXPECT_EQ(told, "whiskerwall: save " + problem + "; kept aside as \"" + kAside +
                            "\"; the backup is played\n");
        // Quitting saves. The path must then hold a regular file again, not the pipe or device
        // that stood there.
        scene.Quit();
        EXPECT_TRUE(std::filesystem::is_regular_file(SaveFile()));
        // The same clock gives the next case the same name, so a file left here could pass for
        // that case's own.
        std::filesystem::remove(data / kAside);
    }
}

// Text where the cash should be a number makes the record unreadable, not repairable. With no
// backup to play, the game begins at stage 1, and the bad file is still kept under its dated name.
TEST_F(GameManagerTest, UnreadableSaveWithoutBackupStartsFreshAndKeepsTheFile) {
    ASSERT_TRUE(WriteFileAtomically(SaveFile(), "e30="));  // "{}": no progress, damaged too
    ASSERT_TRUE(WriteFileAtomically(SaveFile(), "eyJjYXNoIjoidHdvIn0="));  // {"cash":"two"}
    GameManager& game = Open();
    EXPECT_EQ(game.saving.saveNotice, "started-fresh");
    EXPECT_EQ(game.myInfo.stage, 1);
    EXPECT_TRUE(data.Entries().contains(kAside));
}

TEST_F(GameManagerTest, ASaveWithoutItsProgressIsDamagedAndTheBackupIsKept) {
    const struct {
        const char* what;
        // These must match the writer's JSON to the character, with no spaces and with the comma
        // that follows the field. Taking the comma out along with the field leaves valid JSON, so
        // it is the missing progress that is judged, not a syntax error.
        std::string from, to;  // the text of the save's JSON replaced
    } cases[] = {
        {"no stage", R"("stage":44,)", ""},
        {"stage 0", R"("stage":44,)", R"("stage":0,)"},
        {"negative stage", R"("stage":44,)", R"("stage":-3,)"},
        {"no chapter", R"("chapter":0,)", ""},
        {"negative chapter", R"("chapter":0,)", R"("chapter":-1,)"},
        {"no rebirth count", R"("rebirthCnt":0,)", ""},
        {"negative rebirth count", R"("rebirthCnt":0,)", R"("rebirthCnt":-1,)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the save, the backup and the file kept aside by the case before, so each case
        // proves its own.
        std::filesystem::remove_all(data.Path());
        std::filesystem::create_directories(data.Path());
        // Cash, stars and a cat on slot 15 set the backup apart from a new game and from the stage
        // 44 save.
        MyInfo good = SavedAt(43);
        good.cash = 5000;
        good.star = 777;
        good.slotDatas[15] = SlotData(15, 1, 2, 4);
        ASSERT_TRUE(WriteSaveFile(SaveFile(), good));
        ASSERT_TRUE(WriteSaveFile(SaveFile(), SavedAt(44)));  // stage 43 is now the backup
        std::string json = RecordToJson(SavedAt(44));
        // Without this, a changed field order or value would leave nothing to replace and the case
        // would test an undamaged save.
        ASSERT_NE(json.find(c.from), std::string::npos);
        json.replace(json.find(c.from), c.from.size(), c.to);
        ASSERT_TRUE(WriteFileAtomically(SaveFile(), EncodeBase64(json)));

        GameManager& game = Open();
        EXPECT_EQ(game.saving.saveNotice, "restored-backup");
        EXPECT_EQ(game.myInfo.stage, 43);
        EXPECT_EQ(game.myInfo.cash, 5000);
        EXPECT_EQ(game.myInfo.slotDatas[15], SlotData(15, 1, 2, 4));
        EXPECT_TRUE(data.Entries().contains(kAside));
        scene.Quit();
        // Neither the save nor its backup is a fresh start now.
        EXPECT_EQ(ReadSave().stage, 43);
        const DecodeResult backup =
            DecodeSaveText(ReadWholeFile(BackupPath(SaveFile())).value_or(""));
        ASSERT_TRUE(backup.record);
        EXPECT_EQ(backup.record->stage, 43);
    }
}

// Damage to single parts does not cost the player the record. The card list grows back from 5 to
// 28, the impossible cat leaves slot 4 empty and the hit points return to 20, while the cash of
// 777 stays. The notice is "repaired" and not one of the two for an unreadable save.
TEST_F(GameManagerTest, TamperedRecordIsRepairedNotCrashed) {
    MyInfo saved = SavedAt(30);
    saved.slotDatas[4] = SlotData(4, 1, 2, 2147483647);
    saved.cardDatas.resize(5);
    saved.enemyHpstr = "-5";
    ASSERT_TRUE(WriteSaveFile(SaveFile(), saved));
    GameManager& game = Open();
    EXPECT_EQ(game.saving.saveNotice, "repaired");
    EXPECT_EQ(game.myInfo.cardDatas.size(), 28u);
    EXPECT_EQ(game.myInfo.slotDatas[4].isCat, 0);
    EXPECT_EQ(game.stageFlow.enemyHp.ToString(), "20");
    EXPECT_EQ(game.myInfo.cash, 777);
}

TEST_F(GameManagerTest, LifeEventsSaveTheRecord) {
    ASSERT_TRUE(WriteSaveFile(SaveFile(), SavedAt(10)));
    GameManager& game = Open();
    const struct {
        const char* event;
        // Pause and Focus both take a bool, so one member pointer type serves the whole table.
        void (GameScene::*call)(bool);
        bool argument;
        bool saves;
    } cases[] = {
        {"pause", &GameScene::Pause, true, true},
        {"resume", &GameScene::Pause, false, true},
        {"focus lost", &GameScene::Focus, false, true},
        {"focus gained", &GameScene::Focus, true, false},
    };
    int cash = 1000;
    for (const auto& c : cases) {
        const int before = ReadSave().cash;
        // A new amount for each event shows whether this very event saved. Losing focus writes
        // 1003; gaining it leaves 1003 on disk although the live record already holds 1004.
        game.myInfo.cash = ++cash;
        (scene.*c.call)(c.argument);
        EXPECT_EQ(ReadSave().cash, c.saves ? cash : before) << c.event;
    }
    game.myInfo.cash = 5555;
    scene.Quit();
    EXPECT_EQ(ReadSave().cash, 5555);
    EXPECT_FALSE(scene.IsOpen());
    EXPECT_EQ(GameManager::Instance, nullptr);
}

TEST_F(GameManagerTest, ResetStartsOverStampsTodayAndLeavesForTheTitle) {
    ASSERT_TRUE(WriteSaveFile(SaveFile(), SavedAt(60)));
    GameManager& game = Open();
    game.InitBtnClick();
    EXPECT_EQ(game.myInfo.stage, 1);
    // Unlike a first launch, which keeps the starting dates, the reset stamps the present moment.
    EXPECT_EQ(ArrToDateTime(game.myInfo.logOutTimes), device.Now());
    EXPECT_EQ(game.shop.freeBoxTime, device.Now());
    EXPECT_EQ(ReadSave().stage, 1);
    EXPECT_EQ(scene.TakeSceneRequest(), "Title");
    EXPECT_FALSE(scene.IsOpen());
}

}  // namespace
}  // namespace ww

namespace ww {
namespace {

TEST_F(GameManagerTest, AFailingSaveKeepsTheGoodFileTellsOnceAndRetries) {
    ASSERT_TRUE(WriteSaveFile(SaveFile(), SavedAt(10)));
    GameManager& game = Open();
    // A folder where the save's temporary file goes makes every write fail, even for root.
    std::filesystem::create_directory(data / (std::string(kSaveFileName) + ".tmp"));
    // The failing save at 111 shows the notice and the next one at 222 stays silent. Once the
    // folder is gone the same record is written, so 222 reaches the disk without being set again.
    game.myInfo.cash = 111;
    game.SaveMyInfo();
    EXPECT_TRUE(game.saving.lastSaveFailed);
    EXPECT_EQ(ReadSave().cash, 777);  // the last good file is untouched
    EXPECT_TRUE(game.notice.Shown());

    // Waits until the first notice has gone; otherwise the check below could not tell an old
    // notice from a new one.
    for (int i = 0; i < 5 * 60; ++i) engine.RunFrame(FrameClock::kFixedStep);  // it fades
    game.myInfo.cash = 222;
    game.SaveMyInfo();
    EXPECT_FALSE(game.notice.Shown());  // told once

    std::filesystem::remove(data / (std::string(kSaveFileName) + ".tmp"));
    game.SaveMyInfo();
    EXPECT_FALSE(game.saving.lastSaveFailed);
    EXPECT_EQ(ReadSave().cash, 222);

    std::filesystem::create_directory(data / (std::string(kSaveFileName) + ".tmp"));
    game.SaveMyInfo();  // failing again after a success is news again
    game.myInfo.cash = 333;
    // A second failure in a row must not take down the notice that the first one has just raised.
    game.SaveMyInfo();
    EXPECT_TRUE(game.notice.Shown());
}

// The notice raised by a fresh start is shown after the first frame and gone 300 frames later,
// with no input in between.
TEST_F(GameManagerTest, TheNoticeGoesAwayAfterAFewSeconds) {
    ASSERT_TRUE(WriteFileAtomically(SaveFile(), "eyJjYXNoIjoidHdvIn0="));  // unreadable
    GameManager& game = Open();
    EXPECT_TRUE(game.notice.Shown());
    for (int i = 0; i < 5 * 60; ++i) engine.RunFrame(FrameClock::kFixedStep);
    EXPECT_FALSE(game.notice.Shown());
}

}  // namespace
}  // namespace ww

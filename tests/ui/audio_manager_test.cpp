/*
 * Checks which clips and volumes the audio manager passes on, using an audio device that records
 * calls. The fixture writes a small clip list into a temporary folder, and each test then builds
 * its manager on it. The last test reads the game's real list instead.
 */
#include "ui/audio_manager.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/support/temp_folder.h"

namespace ww {
namespace {

class AudioManagerTest : public ::testing::Test {
protected:
    AudioManagerTest() {
        // The list is written after the resources object is built but before a test creates its
        // manager, so the manager finds it.
        std::filesystem::create_directories(data / "config");
        std::ofstream(data / "config" / "audio.json")
            << R"({"effects": ["Button", "Union"], "music": "BGM"})";
    }

    TempFolder data;
    Resources resources{data.Path()};
    RecordingAudio audio;
};

TEST_F(AudioManagerTest, PlaysKnownEffectsAtTheMasterVolumeAndIgnoresOthers) {
    AudioManager manager(audio, resources);
    // Building a manager also makes it the shared instance.
    EXPECT_EQ(AudioManager::Instance, &manager);
    manager.masterVolumeSFX = 0.5f;
    manager.PlaySound("Union", 0.8f);
    manager.PlaySound("NoSuchClip", 1);
    const auto played = audio.TakePlayed();
    // The unknown clip leaves no trace, and the known one plays at 0.8 times the master's 0.5,
    // which is 0.4.
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].name, "Union");
    EXPECT_FLOAT_EQ(played[0].volume, 0.4f);

    manager.masterVolumeSFX = 0;
    manager.PlaySound("Button", 1);
    const auto silent = audio.TakePlayed();
    // A muted effect still reaches the device, with volume 0, so the number of recorded sounds is
    // not a test of what is heard.
    ASSERT_EQ(silent.size(), 1u);
    EXPECT_EQ(silent[0].volume, 0);  // nothing heard
}

TEST_F(AudioManagerTest, MusicLoopsAtItsOwnVolume) {
    AudioManager manager(audio, resources);
    manager.StartMusic();
    EXPECT_EQ(audio.Music(), "BGM");
    EXPECT_TRUE(audio.MusicLoops());
    manager.SetVolumeBGM(0.5f);
    EXPECT_FLOAT_EQ(audio.MusicVolume(), 0.5f);
    // One call changes the running music and the stored volume together.
    EXPECT_FLOAT_EQ(manager.masterVolumeBGM, 0.5f);
    manager.masterVolumeSFX = 0;  // the effects master leaves the music alone
    EXPECT_FLOAT_EQ(audio.MusicVolume(), 0.5f);
}

TEST_F(AudioManagerTest, WithoutItsClipListNothingPlays) {
    // The file must go before the manager is built. A missing list is not an error: effects and
    // music just stay silent.
    std::filesystem::remove(data / "config" / "audio.json");
    AudioManager manager(audio, resources);
    manager.PlaySound("Button", 1);
    manager.StartMusic();
    EXPECT_TRUE(audio.TakePlayed().empty());
    EXPECT_EQ(audio.Music(), "");
}

TEST(AudioManagerClips, EveryGameClipIsListed) {
    RecordingAudio audio;
    AudioManager manager(audio, Resources(std::filesystem::path(WHISKERWALL_SOURCE_DIR) / "assets"));
    for (const char* name : {"Button", "MakeCat", "Union", "SetSlot", "CatReturn", "ReCycle",
                             "Attack", "Fire", "Fire2", "Dark2", "StageClear", "StageFail",
                             "ShopValue", "UFO", "BoxOpen", "ItemResult", "GetLegend",
                             "CardLevelUp"})
        EXPECT_TRUE(manager.audioClipsDic.contains(name)) << name;
    // The names above are a selection of 18, so the total catches a clip lost or added elsewhere
    // in the list.
    EXPECT_EQ(manager.audioClip.size(), 27u);
    EXPECT_EQ(manager.music, "BGM");
}

}  // namespace
}  // namespace ww

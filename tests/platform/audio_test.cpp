/*
 * Checks that the audio recorder turns play calls into a list a test can inspect. Effects go in
 * through the Audio interface, are stored with their clip name and the volume in force at that
 * moment, and come out through TakePlayed, which also empties the list. The effect volume setting
 * outlasts a take.
 */
#include "platform/audio.h"

#include <gtest/gtest.h>

#include <cmath>

namespace ww {
namespace {

using Played = std::vector<RecordingAudio::PlayedEffect>;

TEST(RecordingAudio, RecordsEffectsAtTheirEffectiveVolumeUntilTaken) {
    RecordingAudio audio;
    Audio& game = audio;
    game.PlayEffect("merge", 1);
    game.SetEffectVolume(0.5f);
    game.PlayEffect("coin", 0.5f);
    game.SetEffectVolume(0);
    // The volume is fixed at play time, not at take time: coin is stored as 0.5 * 0.5 = 0.25, and
    // merge keeps 1 although the setting has dropped to 0 before the list is read.
    game.PlayEffect("muted", 1);  // silent, but still played
    EXPECT_EQ(audio.TakePlayed(), (Played{{"merge", 1}, {"coin", 0.25f}, {"muted", 0}}));
    EXPECT_TRUE(audio.TakePlayed().empty());
    game.PlayEffect("merge", 1);
    EXPECT_EQ(audio.TakePlayed(), (Played{{"merge", 0}}));
}

TEST(RecordingAudio, VolumesAreClampedToZeroToOne) {
    struct Case {
        float given;
        float kept;
    };
    const Case kCases[] = {{-1, 0}, {0, 0}, {0.3f, 0.3f}, {1, 1}, {7, 1}, {std::nanf(""), 0}};
    for (const Case& c : kCases) {
        RecordingAudio audio;
        audio.SetEffectVolume(c.given);
        audio.SetMusicVolume(c.given);
        audio.PlayEffect("clip", c.given);
        EXPECT_EQ(audio.EffectVolume(), c.kept) << c.given;
        EXPECT_EQ(audio.MusicVolume(), c.kept) << c.given;
        // Clip volume and setting are clamped separately before they are multiplied: -1 gives 0 *
        // 0 = 0, where the raw product would be 1.
        EXPECT_EQ(audio.TakePlayed(), (Played{{"clip", c.kept * c.kept}})) << c.given;
    }
}

TEST(RecordingAudio, RemembersTheMusicPlaying) {
    RecordingAudio audio;
    EXPECT_EQ(audio.Music(), "");
    audio.PlayMusic("title", true);
    EXPECT_EQ(audio.Music(), "title");
    EXPECT_TRUE(audio.MusicLoops());
    audio.PlayMusic("victory", false);  // replaces the track
    EXPECT_EQ(audio.Music(), "victory");
    EXPECT_FALSE(audio.MusicLoops());
    audio.SetMusicVolume(0.4f);
    audio.StopMusic();
    EXPECT_EQ(audio.Music(), "");
    EXPECT_EQ(audio.MusicVolume(), 0.4f);  // the setting outlives the track
    EXPECT_TRUE(audio.TakePlayed().empty());  // music is not an effect
}

}  // namespace
}  // namespace ww

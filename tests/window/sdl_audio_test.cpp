/*
 * Plays a generated tone through SdlAudio and asks SDL_mixer itself what is playing and how loud.
 * The driver must be chosen before SdlAudio is constructed, so each test sets the hint first:
 * "dummy" where sound should work, an unknown name where it should not. The fixture starts SDL
 * before the test body and quits it after the body's SdlAudio is gone.
 */
#include "app/sdl/sdl_audio.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/file_io.h"

namespace ww::sdl {
namespace {

// A tenth of a second of a quiet 440 Hz tone, mono 16-bit, as a WAV file.
std::string ToneWav() {
    // 2205 samples of two bytes, so 4410 bytes of sound.
    constexpr std::uint32_t kRate = 22050, kSamples = kRate / 10;
    std::string wav;
    // WAV numbers are little-endian. Shifting the bytes out one by one gives that order on any
    // machine: 22050, or 0x5622, is written 22 56 00 00.
    const auto u32 = [&wav](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) wav += static_cast<char>(v >> (8 * i));
    };
    const auto u16 = [&wav](std::uint16_t v) {
        wav += static_cast<char>(v);
        wav += static_cast<char>(v >> 8);
    };
    wav += "RIFF";
    // This size counts what follows it: 36 more header bytes and the samples, 4446 here for a file
    // of 4454.
    u32(36 + kSamples * 2);
    wav += "WAVEfmt ";
    // The format block is 16 bytes: plain PCM, one channel, the sample rate, bytes per second,
    // bytes per frame and bits per sample.
    u32(16);
    u16(1);
    u16(1);
    u32(kRate);
    u32(kRate * 2);
    u16(2);
    u16(16);
    wav += "data";
    u32(kSamples * 2);
    // The cast to a signed type comes first because turning a negative double straight into an
    // unsigned one is undefined.
    for (std::uint32_t i = 0; i < kSamples; ++i)
        u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(
            3000 * std::sin(2 * 3.14159265 * 440 * i / kRate))));
    return wav;
}

std::filesystem::path SoundFolder() {
    const auto folder = std::filesystem::path(::testing::TempDir()) / "ww-audio-assets";
    std::filesystem::create_directories(folder / "Sound");
    WriteFileAtomically(folder / "Sound/Tone.wav", ToneWav());
    return folder;
}

// A line counts once however often it holds the name, and a last line without a newline counts
// too, since min turns npos into the end of the text.
int LinesNaming(const std::string& text, const std::string& name) {
    int lines = 0;
    for (size_t start = 0; start < text.size();) {
        const size_t end = std::min(text.find('\n', start), text.size());
        lines += text.substr(start, end - start).find(name) != std::string::npos;
        start = end + 1;
    }
    return lines;
}

class SdlAudioTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(SDL_Init(0), 0); }
    void TearDown() override {
        // The hint would otherwise carry over into the next test.
        SDL_SetHint(SDL_HINT_AUDIODRIVER, nullptr);
        SDL_Quit();
    }
};

TEST_F(SdlAudioTest, EffectsPlayAtTheMasterVolumeTimesTheirOwn) {
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    SdlAudio audio{Resources(SoundFolder())};
    ASSERT_TRUE(audio.Audible());
    audio.SetEffectVolume(0.5f);
    audio.PlayEffect("Tone", 0.5f);
    // PlayEffect does not say which channel it took, so all are searched; -1 left over means that
    // none plays.
    int playing = -1;
    for (int channel = 0; channel < SdlAudio::kChannels; ++channel)
        if (Mix_Playing(channel)) playing = channel;
    ASSERT_GE(playing, 0);
    // 0.5 times 0.5 is a quarter, 32 of 128. A volume of -1 only asks and changes nothing.
    EXPECT_EQ(Mix_Volume(playing, -1), MIX_MAX_VOLUME / 4);
}

TEST_F(SdlAudioTest, AMissingClipIsReportedOnceAndPlaysNothing) {
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    SdlAudio audio{Resources(SoundFolder())};
    ::testing::internal::CaptureStderr();
    audio.PlayEffect("NoSuchSound", 1);
    audio.PlayEffect("NoSuchSound", 1);
    audio.PlayMusic("NoSuchTrack", true);
    audio.PlayMusic("NoSuchTrack", true);
    const std::string said = ::testing::internal::GetCapturedStderr();
    // Channel -1 asks for the number of channels playing.
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_FALSE(Mix_PlayingMusic());
    EXPECT_EQ(LinesNaming(said, "NoSuchSound"), 1) << said;
    EXPECT_EQ(LinesNaming(said, "NoSuchTrack"), 1) << said;
}

TEST_F(SdlAudioTest, MusicLoopsAtItsOwnVolume) {
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    SdlAudio audio{Resources(SoundFolder())};
    audio.SetMusicVolume(0.25f);
    audio.PlayMusic("Tone", true);
    EXPECT_TRUE(Mix_PlayingMusic());
    // The volume was set before any music played and must still apply to the track started
    // afterwards.
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 4);
    audio.StopMusic();
    EXPECT_FALSE(Mix_PlayingMusic());
}

TEST_F(SdlAudioTest, WithoutASoundDeviceTheGameRunsSilently) {
    // The driver named in the environment (the tests run with the dummy one) wins over a hint.
    const char* before = std::getenv("SDL_AUDIODRIVER");
    // Copied because setenv may overwrite the text that getenv points to. Afterwards `before` only
    // tells whether the variable was set.
    const std::string saved = before ? before : "";
    ::setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "no_such_driver");
    ::testing::internal::CaptureStderr();
    SdlAudio audio{Resources(SoundFolder())};
    ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(audio.Audible());
    // None of these calls has an expectation: getting through them without a crash is the test.
    audio.SetEffectVolume(1);
    audio.PlayEffect("Tone", 1);
    audio.SetMusicVolume(1);
    audio.PlayMusic("Tone", true);
    audio.StopMusic();
    if (before) ::setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else ::unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace ww::sdl

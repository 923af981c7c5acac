/*
 * Checks the synthesizer from its finished clips down to its parts. Most clip tests take a recipe
 * by name, encode its sound to WAV bytes and decode those bytes again with a small reader of their
 * own, so the encoder is judged by its output. Levels, lengths, edges and the music's seam are
 * then measured on the decoded samples. The later tests build sounds by hand, with numbers small
 * enough to work out, for mixing, panning, rounding and note names.
 */
#include "platform/json.h"
#include "synth/catalogue.h"
#include "synth/pitch.h"
#include "synth/sound.h"
#include "synth/wav.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace ww::synth {
namespace {

// A WAV file read back the way a player reads it, from the bytes alone.
struct DecodedWav {
    int channels = 0;
    std::vector<std::vector<double>> tracks;  // per channel, in -1..1

    // Dividing by a fixed rate is right because decoding has already checked that the header says
    // 44100.
    double Seconds() const { return tracks.empty() ? 0 : tracks[0].size() / 44100.0; }
};

// The lowest byte comes first: 44 AC 00 00 in hexadecimal gives 0xAC44, which is 44100. Reading
// past the end throws, because each byte is fetched with at().
std::uint32_t Read(const std::vector<std::uint8_t>& bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = 0; i < size; ++i) value |= std::uint32_t{bytes.at(at + i)} << (8 * i);
    return value;
}

// There must be at least four bytes from this position on. Nothing here checks that, so the caller
// has to know the size first.
std::string Tag(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return std::string(bytes.begin() + at, bytes.begin() + at + 4);
}

// Checks every header field on the way; the decoded tracks are empty when one is wrong.
DecodedWav Decode(const std::vector<std::uint8_t>& bytes) {
    DecodedWav wav;
    EXPECT_GE(bytes.size(), 44u);
    // The expectation above records a failure but does not stop, so this return keeps the tag
    // reads inside the data.
    if (bytes.size() < 44) return wav;
    EXPECT_EQ(Tag(bytes, 0), "RIFF");
    // The size leaves out the tag and the size field itself. Four mono samples make a file of 52
    // bytes, with 44 here and 8 in the data chunk.
    EXPECT_EQ(Read(bytes, 4, 4), bytes.size() - 8);
    EXPECT_EQ(Tag(bytes, 8), "WAVE");
    EXPECT_EQ(Tag(bytes, 12), "fmt ");
    EXPECT_EQ(Read(bytes, 16, 4), 16u);
    EXPECT_EQ(Read(bytes, 20, 2), 1u) << "integer PCM";
    const std::uint32_t channels = Read(bytes, 22, 2);
    EXPECT_TRUE(channels == 1 || channels == 2);
    EXPECT_EQ(Read(bytes, 24, 4), 44100u);
    EXPECT_EQ(Read(bytes, 28, 4), 44100u * channels * 2);
    EXPECT_EQ(Read(bytes, 32, 2), channels * 2);
    EXPECT_EQ(Read(bytes, 34, 2), 16u);
    EXPECT_EQ(Tag(bytes, 36), "data");
    const std::uint32_t dataBytes = Read(bytes, 40, 4);
    EXPECT_EQ(dataBytes, bytes.size() - 44);
    // This asks whether the current test has failed anywhere so far, so an earlier failure in the
    // same test also gives empty tracks. The zero check protects the remainder by the channel
    // count below.
    if (testing::Test::HasFailure() || channels == 0) return wav;

    wav.channels = static_cast<int>(channels);
    wav.tracks.resize(channels);
    for (std::size_t at = 44; at + 1 < bytes.size(); at += 2) {
        // The cast to a signed type brings the sign back: 0x8001 is read as 32769 and becomes
        // -32767.
        const auto value = static_cast<std::int16_t>(Read(bytes, at, 2));
        // Samples of the channels alternate. In a stereo file, offset 44 goes to track 0, 46 to
        // track 1 and 48 to track 0 again.
        wav.tracks[((at - 44) / 2) % channels].push_back(value / 32768.0);
    }
    return wav;
}

// The highest peak of all channels in decibels, where full scale is 0 and half of it about -6.
// Pure silence gives minus infinity, which fails the lower bound set for effects.
double PeakDb(const DecodedWav& wav) {
    double peak = 0;
    for (const auto& track : wav.tracks)
        for (double s : track) peak = std::max(peak, std::abs(s));
    return 20 * std::log10(peak);
}

// Measures samples from the first index up to but not including the last, which must be larger.
// The factor is 10 and not 20 because the mean is taken of squares and no root follows.
double RmsDb(const std::vector<double>& track, std::size_t from, std::size_t to) {
    double sum = 0;
    for (std::size_t i = from; i < to; ++i) sum += track[i] * track[i];
    return 10 * std::log10(sum / static_cast<double>(to - from));
}

// An unknown name is recorded as a failure and gives zero channels. Callers must assert on the
// channel count before they touch the tracks.
DecodedWav Make(std::string_view name) {
    const Recipe* recipe = FindRecipe(name);
    if (!recipe) {
        ADD_FAILURE() << "no recipe for " << name;
        return {};
    }
    return Decode(EncodeWav(recipe->make()));
}

// The game names its clips in its audio settings; the synth must make exactly those.
TEST(SynthCatalogue, HoldsExactlyTheClipsTheGameNames) {
    std::ifstream file(std::filesystem::path(WHISKERWALL_SOURCE_ASSETS) / "config/audio.json");
    ASSERT_TRUE(file);
    const Json config = Json::parse(file);
    std::set<std::string> expected{config.at("music").get<std::string>()};
    for (const Json& name : config.at("effects")) expected.insert(name.get<std::string>());

    std::set<std::string> names;
    for (const Recipe& recipe : Catalogue()) {
        // The set would silently swallow a name used twice, so the result of the insertion is
        // checked as well.
        EXPECT_TRUE(names.insert(std::string(recipe.name)).second) << "twice: " << recipe.name;
        // Addresses are compared, so the lookup must return the catalogue's own entry, and the
        // catalogue must stay in place between calls.
        EXPECT_EQ(FindRecipe(recipe.name), &recipe);
    }
    EXPECT_EQ(names, expected);
    EXPECT_EQ(FindRecipe("Meow"), nullptr);
    // Lookup respects case: "Button" is a clip and "button" is not.
    EXPECT_EQ(FindRecipe("button"), nullptr);
}

// Every effect, with the loudness class and the length it should have.
struct EffectCase {
    std::string_view name;
    double minSeconds;
    double maxSeconds;
    bool hit;  // played many times a second in battle, so well below the others
};

class SynthEffect : public testing::TestWithParam<EffectCase> {};

TEST_P(SynthEffect, IsAValidCleanClipAtItsLevel) {
    const EffectCase& effect = GetParam();
    const DecodedWav wav = Make(effect.name);
    ASSERT_GT(wav.channels, 0);
    EXPECT_GE(wav.Seconds(), effect.minSeconds);
    EXPECT_LE(wav.Seconds(), effect.maxSeconds);

    const double peak = PeakDb(wav);
    // Hits peak between -13 and -6 dB, and the other effects may go up to -2.9.
    EXPECT_LE(peak, effect.hit ? -6.0 : -2.9);
    EXPECT_GE(peak, -13.0);
    for (const auto& track : wav.tracks) {
        EXPECT_GT(RmsDb(track, 0, track.size()), peak - 30) << "all but silent";
        // A clip whose average is off zero would shift the speaker and waste headroom, so the
        // plain mean of the samples has to stay close to 0.
        double sum = 0;
        for (double s : track) sum += s;
        EXPECT_LT(std::abs(sum / track.size()), 0.003) << "DC offset";
        // Faded in and out, so it never starts or stops with a click.
        EXPECT_LT(std::abs(track.front()), 0.001);
        EXPECT_LT(std::abs(track.back()), 0.001);
        double edges = 0;
        // Looks at twenty samples from each end, about 0.45 ms. Even the shortest length allowed,
        // 0.03 s, has 1323 samples, so the indexes stay inside the track.
        for (std::size_t i = 0; i < 20; ++i)
            edges = std::max({edges, std::abs(track[i]), std::abs(track[track.size() - 1 - i])});
        EXPECT_LT(edges, 0.05);
    }
}

// The clip name becomes part of the test's name, so a failure tells which effect it was. Names
// must therefore be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    AllEffects, SynthEffect,
    testing::Values(EffectCase{"Button", 0.03, 0.15, false},
                    EffectCase{"MakeCat", 0.05, 0.6, false},
                    EffectCase{"Union", 0.05, 0.6, false},
                    EffectCase{"SetSlot", 0.05, 0.6, false},
                    EffectCase{"CatReturn", 0.05, 0.6, false},
                    EffectCase{"ReCycle", 0.05, 0.6, false},
                    EffectCase{"Attack", 0.05, 0.3, true},
                    EffectCase{"Fire", 0.05, 0.6, true},
                    EffectCase{"Poison", 0.05, 0.6, true},
                    EffectCase{"Ice", 0.05, 0.6, true},
                    EffectCase{"Wind", 0.05, 0.6, true},
                    EffectCase{"Electric", 0.05, 0.6, true},
                    EffectCase{"Dark", 0.05, 0.6, true},
                    EffectCase{"Fire2", 0.05, 0.7, true},
                    EffectCase{"Poison2", 0.05, 0.7, true},
                    EffectCase{"Ice2", 0.05, 0.7, true},
                    EffectCase{"Wind2", 0.05, 0.7, true},
                    EffectCase{"Electric2", 0.05, 0.7, true},
                    EffectCase{"Dark2", 0.05, 0.7, true},
                    EffectCase{"StageClear", 1.3, 1.7, false},
                    EffectCase{"StageFail", 1.3, 1.7, false},
                    EffectCase{"ShopValue", 0.05, 0.6, false},
                    EffectCase{"UFO", 0.05, 0.6, false},
                    EffectCase{"BoxOpen", 0.05, 0.6, false},
                    EffectCase{"ItemResult", 0.05, 0.6, false},
                    EffectCase{"GetLegend", 1.8, 2.2, false},
                    EffectCase{"CardLevelUp", 0.05, 0.6, false}),
    [](const testing::TestParamInfo<EffectCase>& info) { return std::string(info.param.name); });

TEST(SynthEffect, LegendHitsAreLongerAndLouderThanPlainOnes) {
    for (const std::string_view element : {"Fire", "Poison", "Ice", "Wind", "Electric", "Dark"}) {
        const DecodedWav plain = Make(element);
        // The grander version of a hit has the same name with a 2 added, so "Fire" is compared
        // with "Fire2".
        const DecodedWav grand = Make(std::string(element) + "2");
        ASSERT_GT(plain.channels, 0);
        ASSERT_GT(grand.channels, 0);
        EXPECT_GT(grand.Seconds(), plain.Seconds() * 1.3) << element;
        EXPECT_GT(PeakDb(grand), PeakDb(plain) + 1) << element;
    }
}

TEST(SynthMusic, IsALongStereoLoopBelowTheEffectsThatJoinsItselfSmoothly) {
    const DecodedWav music = Make("BGM");
    ASSERT_EQ(music.channels, 2);
    EXPECT_GE(music.Seconds(), 30);
    EXPECT_LE(PeakDb(music), -0.9);
    for (const auto& track : music.tracks) {
        const std::size_t n = track.size();
        const double rms = RmsDb(track, 0, n);
        EXPECT_GT(rms, -19);
        EXPECT_LT(rms, -13);
        double sum = 0;
        for (double s : track) sum += s;
        EXPECT_LT(std::abs(sum / n), 0.002) << "DC offset";
        // Across the seam the wave moves no more than it does from sample to sample on
        // either side of it, and the music plays on at its level.
        double steps = 0;
        const std::size_t nearby = 200;
        // Each pass adds one step near the start and one near the end. With 199 passes that makes
        // 398 squares, the divisor used for the mean below.
        for (std::size_t i = 1; i < nearby; ++i) {
            steps += std::pow(track[i] - track[i - 1], 2);
            steps += std::pow(track[n - i] - track[n - i - 1], 2);
        }
        const double typicalStep = std::sqrt(steps / (2 * (nearby - 1)));
        // When the loop restarts, the last sample is followed by the first, so their difference is
        // the step heard at the seam.
        EXPECT_LT(std::abs(track.front() - track.back()), 1.5 * typicalStep);
        const std::size_t quarterSecond = 11025;
        // The level of the last and the first quarter of a second may lie at most 10 dB under the
        // whole track, which rules out a fade at either end.
        EXPECT_GT(RmsDb(track, n - quarterSecond, n), rms - 10);
        EXPECT_GT(RmsDb(track, 0, quarterSecond), rms - 10);
    }
}

TEST(SynthOutput, IsTheSameOnEveryRun) {
    // Each recipe is made twice and compared byte for byte, so a recipe whose noise or state
    // carries over from one call to the next would fail.
    for (const Recipe& recipe : Catalogue())
        EXPECT_EQ(EncodeWav(recipe.make()), EncodeWav(recipe.make())) << recipe.name;
}

TEST(SynthSound, ALoopFoldsWhatRunsPastItsEndOntoItsStartWhereACutSoundDropsIt) {
    // Ten samples start at 96 in a sound of 100. Four fit, at 96 to 99, and the other six either
    // land on 0 to 5 in the loop or are dropped.
    const Voice voice(10, 0.5f);
    const double nearEnd = 96.0 / kSampleRate;
    Sound loop(1, 100.0 / kSampleRate, Sound::Ends::Wrap);
    Sound cut(1, 100.0 / kSampleRate);
    loop.Add(voice, nearEnd);
    cut.Add(voice, nearEnd);
    for (std::size_t i = 0; i < 100; ++i) {
        const bool covered = i >= 96 || i < 6;
        EXPECT_FLOAT_EQ(loop.Samples()[i], covered ? 0.5f : 0) << i;
        EXPECT_FLOAT_EQ(cut.Samples()[i], i >= 96 ? 0.5f : 0) << i;
    }
}

TEST(SynthSound, PansAtEqualPowerAndFinishesAtTheAskedPeak) {
    Sound stereo(2, 0.01);
    stereo.Add(Voice(10, 1.0f), 0, 1, -1);
    stereo.Add(Voice(10, 1.0f), 0, 1, 0);
    // Left and right alternate, so these are the first sample of each side. The voice at -1 is all
    // on the left, and the centred one gives 0.707 to both. The left sum of 1.707 also shows that
    // mixing does not clip.
    EXPECT_NEAR(stereo.Samples()[0], 1 + std::sqrt(0.5), 1e-6);
    EXPECT_NEAR(stereo.Samples()[1], std::sqrt(0.5), 1e-6);

    Sound tone(1, 0.1);
    Voice wave(FramesIn(0.1));
    // The sine peaks at 0.2, about -14 dB, so finishing has to raise it to reach -6.
    for (std::size_t i = 0; i < wave.size(); ++i)
        wave[i] = static_cast<float>(0.2 * std::sin(2 * 3.14159265 * 440 * i / kSampleRate));
    tone.Add(wave, 0);
    FinishEffect(tone, -6);
    EXPECT_NEAR(20 * std::log10(tone.Peak()), -6, 1e-3);
    EXPECT_EQ(tone.Samples().front(), 0);
    EXPECT_EQ(tone.Samples().back(), 0);
}

TEST(SynthWav, ClipsAndRoundsToSixteenBits) {
    Sound sound(1, 4.0 / kSampleRate);
    sound.Add(Voice{1.5f, -1.0f, 0.5f, -0.25f}, 0);
    const DecodedWav wav = Decode(EncodeWav(sound));
    ASSERT_EQ(wav.channels, 1);
    // Samples are limited to 1 and scaled by 32767: 1.5 becomes 32767, 0.5 gives 16383.5 and
    // rounds to 16384, and -0.25 gives -8191.75 and rounds to -8192. Exact comparison works
    // because dividing by 32768 loses nothing.
    const std::vector<double> expected{32767 / 32768.0, -32767 / 32768.0, 16384 / 32768.0,
                                       -8192 / 32768.0};
    EXPECT_EQ(wav.tracks[0], expected);
}

TEST(SynthPitch, ReadsNoteNames) {
    struct Case {
        std::string_view name;
        int number;
    };
    // C4 is 60 and an octave is 12, so F#5 is 72 + 6 = 78 and Bb3 is 48 + 10 = 58.
    for (const Case& c : {Case{"A4", 69}, Case{"C4", 60}, Case{"F#5", 78}, Case{"Bb3", 58},
                          Case{"C0", 12}, Case{"G8", 115}})
        EXPECT_EQ(NoteNumber(c.name), c.number) << c.name;
    EXPECT_DOUBLE_EQ(NoteHz("A4"), 440);
    EXPECT_NEAR(NoteHz("C4"), 261.626, 1e-3);
    // Each name breaks one rule: empty, no octave, letter past G, lower case, sharp without
    // octave, two digits, unknown accidental, negative octave.
    for (const std::string_view bad : {"", "A", "H4", "a4", "C#", "C44", "Cx4", "C-1"})
        EXPECT_THROW(NoteNumber(bad), std::invalid_argument) << bad;
}

}  // namespace
}  // namespace ww::synth

// Battle sounds. Each element has one core that both its hits play: the plain hit at size 1,
// the legend cat's hit longer and wider on top of a boom and a shine.
#include "synth/layers.h"
#include "synth/pitch.h"
#include "synth/recipes.h"

#include <array>

namespace ww::synth {

namespace {

using Core = void (*)(Sound& sound, double size);

void FireCore(Sound& sound, double size) {
    // A flame's roar opening up, with wood crackling through it.
    sound.Add(Render(Hiss{.length = 0.3 * size,
                          .hz = {600, 2800, 0.08 * size, 0.7},
                          .mode = Svf::Mode::Low,
                          .q = 0.8,
                          .seed = 21,
                          .envelope = {.attack = 0.02, .decay = 0.09 * size}}),
              0, 1);
    sound.Add(Render(Hiss{.length = 0.3 * size,
                          .hz = {2500},
                          .q = 0.8,
                          .grains = 120 * size,
                          .seed = 22,
                          .envelope = {.attack = 0.005, .decay = 0.12 * size}}),
              0, 0.9f);
    sound.Add(Render(Hiss{.length = 0.25 * size,
                          .hz = {300},
                          .mode = Svf::Mode::Low,
                          .seed = 23,
                          .envelope = {.attack = 0.01, .decay = 0.07 * size}}),
              0, 0.5f);
}

void PoisonCore(Sound& sound, double size) {
    // Bubbles rise in pitch as they burst; a low wobbling gloop carries them.
    struct Bubble {
        double at;
        double hz;
    };
    constexpr std::array<Bubble, 8> kBubbles{
        {{0, 420}, {0.05, 640}, {0.1, 520}, {0.16, 780}, {0.22, 470}, {0.28, 700}, {0.33, 560},
         {0.4, 860}}};
    const std::size_t count = size > 1 ? kBubbles.size() : 4;
    for (std::size_t i = 0; i < count; ++i) {
        const Bubble& bubble = kBubbles[i];
        sound.Add(Render(Tone{.length = 0.06,
                              .hz = {bubble.hz, bubble.hz * 1.8, 0.05},
                              .envelope = {.attack = 0.002, .decay = 0.022}}),
                  bubble.at, 0.6f);
    }
    sound.Add(Render(Tone{.length = 0.22 * size,
                          .hz = {300 / size, 150 / size, 0.15 * size, 0.6},
                          .vibratoHz = 18,
                          .vibrato = 1.5,
                          .fmRatio = 1,
                          .fmIndex = 0.8,
                          .fmDecay = 0.05,
                          .fmSustain = 0.3,
                          .envelope = {.attack = 0.01, .decay = 0.07 * size}}),
              0, 0.9f);
}

void IceCore(Sound& sound, double size) {
    // A bright crack, then glass struck in a quick run.
    sound.Add(Render(Hiss{.length = 0.03,
                          .hz = {6000},
                          .mode = Svf::Mode::High,
                          .q = 0.8,
                          .seed = 31,
                          .envelope = {.attack = 0.0005, .decay = 0.006}}),
              0, 0.6f);
    constexpr std::array<const char*, 6> kNotes{"E7", "B6", "G#7", "E7", "B7", "G#7"};
    const std::size_t count = size > 1 ? kNotes.size() : 3;
    for (std::size_t i = 0; i < count; ++i)
        sound.Add(Render(Bell(NoteHz(kNotes[i]), 0.25 * size, 2.76, 1.4)), 0.005 + 0.04 * i,
                  i == 0 ? 1.0f : 0.7f);
}

void WindCore(Sound& sound, double size) {
    // Air through a band that swells and rises, with a faint whistle riding on it.
    const Envelope swell{.attack = 0.12 * size, .attackCurve = 1.5, .decay = 0.1 * size};
    sound.Add(Render(Hiss{.length = 0.35 * size,
                          .hz = {500, 2200},
                          .q = 1.2,
                          .seed = 41,
                          .envelope = swell}),
              0, 1);
    sound.Add(Render(Hiss{.length = 0.35 * size,
                          .hz = {900, 1800},
                          .q = 8,
                          .seed = 42,
                          .envelope = swell}),
              0, 0.35f);
}

void ElectricCore(Sound& sound, double size) {
    // A falling saw that jitters like an arc, a buzzing body and sparks.
    sound.Add(Render(Tone{.length = 0.18 * size,
                          .hz = {1600, 220, 0.15 * size, 0.6},
                          .wave = Wave::Saw,
                          .wobble = 5,
                          .wobbleHz = 90,
                          .darkHz = 1500,
                          .brightHz = 7000,
                          .seed = 51,
                          .envelope = {.attack = 0.001, .decay = 0.06 * size}}),
              0, 0.8f);
    sound.Add(Render(Tone{.length = 0.15 * size,
                          .hz = {120},
                          .wave = Wave::Square,
                          .wobble = 2,
                          .wobbleHz = 60,
                          .darkHz = 400,
                          .brightHz = 3000,
                          .seed = 52,
                          .envelope = {.attack = 0.002, .decay = 0.05 * size}}),
              0, 0.45f);
    sound.Add(Render(Hiss{.length = 0.15 * size,
                          .hz = {4000},
                          .mode = Svf::Mode::High,
                          .q = 0.7,
                          .grains = 600,
                          .seed = 53,
                          .envelope = {.attack = 0.001, .decay = 0.05 * size}}),
              0, 0.6f);
}

void DarkCore(Sound& sound, double size) {
    // Two hollow low tones a few hertz apart beat into a slow pulse; a whisper hangs above.
    struct Layer {
        double ratio;
        float gain;
    };
    // The root, a slightly sharp copy of it, and the tritone above.
    constexpr std::array<Layer, 3> kLayers{{{1, 0.8f}, {1.06, 0.45f}, {1.414, 0.45f}}};
    const double root = 110 / size;
    for (const Layer& layer : kLayers) {
        const double hz = root * layer.ratio;
        sound.Add(Render(Tone{.length = 0.4 * size,
                              .hz = {hz * 1.25, hz, 0.08, 0.5},
                              .fmRatio = 2,
                              .fmIndex = 1.4,
                              .fmDecay = 0.1,
                              .fmSustain = 0.8,
                              .envelope = {.attack = 0.04, .decay = 0.15 * size}}),
                  0, layer.gain);
    }
    sound.Add(Render(Hiss{.length = 0.4 * size,
                          .hz = {900, 500},
                          .q = 3,
                          .seed = 61,
                          .envelope = {.attack = 0.06, .decay = 0.15 * size}}),
              0, 0.3f);
}

Sound Hit(Core core, double seconds) {
    Sound sound(1, seconds);
    core(sound, 1);
    FinishEffect(sound, kHitPeakDb);
    return sound;
}

// Legend hits: the core stretched by a half and more, over a boom, with a shine of sparkles.
Sound GrandHit(Core core, double seconds, double boomHz, std::uint32_t seed) {
    constexpr double kSize = 1.6;
    Sound sound(1, seconds * kSize);
    core(sound, kSize);
    AddBoom(sound, 0, boomHz, 0.45, 0.9f);
    Add(sound, Sparkles{.at = 0.05, .span = 0.3, .count = 4, .gain = 0.2f, .seed = seed});
    FinishEffect(sound, kGrandHitPeakDb);
    return sound;
}

}  // namespace

Sound Attack() {
    Sound sound(1, 0.13);
    // A band of noise flicked upwards, with a little air on top.
    sound.Add(Render(Hiss{.length = 0.13,
                          .hz = {900, 4500, 0.08},
                          .q = 1.8,
                          .seed = 1,
                          .envelope = {.attack = 0.03, .attackCurve = 2, .decay = 0.03}}),
              0, 1);
    sound.Add(Render(Hiss{.length = 0.1,
                          .hz = {5000},
                          .mode = Svf::Mode::High,
                          .q = 0.7,
                          .seed = 2,
                          .envelope = {.attack = 0.02, .decay = 0.02}}),
              0.01, 0.3f);
    FinishEffect(sound, kSwishPeakDb);
    return sound;
}

Sound Fire() { return Hit(FireCore, 0.3); }
Sound Poison() { return Hit(PoisonCore, 0.25); }
Sound Ice() { return Hit(IceCore, 0.33); }
Sound Wind() { return Hit(WindCore, 0.35); }
Sound Electric() { return Hit(ElectricCore, 0.2); }
Sound Dark() { return Hit(DarkCore, 0.4); }

Sound Fire2() { return GrandHit(FireCore, 0.3, 55, 101); }
Sound Poison2() { return GrandHit(PoisonCore, 0.3, 60, 102); }
Sound Ice2() { return GrandHit(IceCore, 0.33, 70, 103); }
Sound Wind2() { return GrandHit(WindCore, 0.35, 65, 104); }
Sound Electric2() { return GrandHit(ElectricCore, 0.25, 50, 105); }
Sound Dark2() { return GrandHit(DarkCore, 0.4, 45, 106); }

}  // namespace ww::synth

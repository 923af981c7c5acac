// Board and button sounds: short, soft and friendly, since they follow every tap.
#include "synth/layers.h"
#include "synth/pitch.h"
#include "synth/recipes.h"

namespace ww::synth {

Sound Button() {
    Sound sound(1, 0.06);
    // A high tick on a rounder tock, both gone within a few milliseconds.
    sound.Add(Render(Tone{.length = 0.04,
                          .hz = {2200, 1400, 0.015, 0.5},
                          .envelope = {.attack = 0.0005, .decay = 0.007}}),
              0, 0.7f);
    sound.Add(Render(Tone{.length = 0.05,
                          .hz = {720, 520, 0.02},
                          .envelope = {.attack = 0.001, .decay = 0.012}}),
              0, 1);
    sound.Add(Render(Hiss{.length = 0.015,
                          .hz = {3000},
                          .q = 1.5,
                          .envelope = {.attack = 0.0003, .decay = 0.003}}),
              0, 0.25f);
    FinishEffect(sound, kSoftPeakDb);
    return sound;
}

Sound MakeCat() {
    Sound sound(1, 0.24);
    // Bloop: a sine whose pitch leaps up and settles, then a smaller, higher echo of it.
    sound.Add(Render(Tone{.length = 0.2,
                          .hz = {300, 900, 0.09, 0.6},
                          .fmRatio = 1,
                          .fmIndex = 0.6,
                          .fmDecay = 0.04,
                          .envelope = {.attack = 0.003, .hold = 0.02, .decay = 0.05}}),
              0, 1);
    sound.Add(Render(Tone{.length = 0.12,
                          .hz = {650, 1500, 0.05, 0.6},
                          .envelope = {.attack = 0.002, .hold = 0.01, .decay = 0.03}}),
              0.075, 0.4f);
    sound.Add(Render(Hiss{.length = 0.02,
                          .hz = {1500},
                          .mode = Svf::Mode::Low,
                          .envelope = {.attack = 0.0005, .decay = 0.004}}),
              0, 0.25f);
    FinishEffect(sound, kEffectPeakDb);
    return sound;
}

Sound Union() {
    Sound sound(1, 0.6);
    // A fifth up, each note a bell with a quieter octave above for brightness.
    const double first = NoteHz("C6");
    const double second = NoteHz("G6");
    sound.Add(Render(Bell(first, 0.4)), 0, 0.8f);
    sound.Add(Render(Bell(first * 2, 0.25, 1, 0.8)), 0, 0.2f);
    sound.Add(Render(Bell(second, 0.5)), 0.085, 1);
    sound.Add(Render(Bell(second * 2, 0.3, 1, 0.8)), 0.085, 0.25f);
    Add(sound, Sparkles{.at = 0.1, .span = 0.2, .count = 3, .lowHz = 3000, .gain = 0.15f});
    AddRoom(sound, 0.3, 0.25f);
    FinishEffect(sound, kEffectPeakDb);
    return sound;
}

Sound SetSlot() {
    Sound sound(1, 0.2);
    // A knock with a falling pitch, then a light tick as the cat settles.
    sound.Add(Render(Tone{.length = 0.18,
                          .hz = {190, 75, 0.05, 0.5},
                          .fmRatio = 1,
                          .fmIndex = 1,
                          .fmDecay = 0.02,
                          .envelope = {.attack = 0.001, .decay = 0.045}}),
              0, 1);
    sound.Add(Render(Hiss{.length = 0.05,
                          .hz = {500},
                          .mode = Svf::Mode::Low,
                          .envelope = {.attack = 0.0005, .decay = 0.012}}),
              0, 0.5f);
    sound.Add(Render(Tone{.length = 0.03,
                          .hz = {3200, 2600, 0.01},
                          .envelope = {.attack = 0.0005, .decay = 0.006}}),
              0.014, 0.3f);
    FinishEffect(sound, kEffectPeakDb);
    return sound;
}

Sound CatReturn() {
    Sound sound(1, 0.14);
    // One quick rising blip; the triangle's filter gives it a little body.
    sound.Add(Render(Tone{.length = 0.13,
                          .hz = {660, 1320, 0.06, 0.8},
                          .wave = Wave::Triangle,
                          .darkHz = 1500,
                          .brightHz = 5000,
                          .envelope = {.attack = 0.002, .hold = 0.02, .decay = 0.035}}),
              0, 1);
    sound.Add(Render(Tone{.length = 0.1,
                          .hz = {1320, 2640, 0.06, 0.8},
                          .envelope = {.attack = 0.002, .hold = 0.01, .decay = 0.025}}),
              0.004, 0.2f);
    FinishEffect(sound, kEffectPeakDb);
    return sound;
}

Sound ReCycle() {
    Sound sound(1, 0.45);
    // Crumpling paper is crackle through a band that slides down; under it, a falling whoosh.
    sound.Add(Render(Hiss{.length = 0.42,
                          .hz = {3500, 900},
                          .q = 0.9,
                          .grains = 350,
                          .seed = 11,
                          .envelope = {.attack = 0.01, .decay = 0.18}}),
              0, 1);
    sound.Add(Render(Hiss{.length = 0.3,
                          .hz = {2500},
                          .mode = Svf::Mode::High,
                          .q = 0.7,
                          .grains = 200,
                          .seed = 12,
                          .envelope = {.attack = 0.005, .decay = 0.1}}),
              0.02, 0.5f);
    sound.Add(Render(Hiss{.length = 0.42,
                          .hz = {2000, 300},
                          .q = 3,
                          .seed = 13,
                          .envelope = {.attack = 0.05, .decay = 0.15}}),
              0, 0.7f);
    sound.Add(Render(Tone{.length = 0.35,
                          .hz = {700, 180},
                          .wave = Wave::Triangle,
                          .envelope = {.attack = 0.02, .decay = 0.12}}),
              0.03, 0.2f);
    FinishEffect(sound, kEffectPeakDb);
    return sound;
}

}  // namespace ww::synth

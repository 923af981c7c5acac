/*
 * Builds short voices from tone and noise settings and mixes them into a sound the caller owns, or
 * runs a room over that whole sound. The room treats what is already mixed in, so voices added
 * after it stay dry.
 */
#include "synth/layers.h"

#include "synth/filters.h"
#include "synth/pitch.h"

#include <cmath>
#include <vector>

namespace ww::synth {

Tone Bell(double hz, double length, double ratio, double index) {
    return Tone{
        .length = length,
        .hz = {hz},
        .fmRatio = ratio,
        .fmIndex = index,
        .fmDecay = 0.03,
        .envelope = {.attack = 0.001, .decay = length / 4, .release = length / 5},
    };
}

void Add(Sound& sound, const Sparkles& sparkles) {
    // C, D, E, G and A: any of them together sound sweet.
    constexpr unsigned kPentatonic = 1u << 0 | 1u << 2 | 1u << 4 | 1u << 7 | 1u << 9;
    std::vector<int> notes;
    // Rounding up keeps the lowest note at or above lowHz. The defaults, 2000 and 6000 Hz, give 96
    // and about 114.2, so notes 96 to 114 are tried and eight of them fit the scale.
    const int lowNote = static_cast<int>(std::ceil(69 + 12 * std::log2(sparkles.lowHz / 440)));
    const double highNote = 69 + 12 * std::log2(sparkles.highHz / 440);
    for (int note = lowNote; note <= highNote; ++note)
        if ((kPentatonic >> (note % 12)) & 1u) notes.push_back(note);
    if (notes.empty()) return;

    // Time, note, gain and pan are drawn in that order from one source, so an extra draw changes
    // everything after it.
    NoiseSource noise(sparkles.seed);
    for (int i = 0; i < sparkles.count; ++i) {
        // Spread evenly, then nudged, so the sparkles never bunch into one click.
        const double slot = (i + 0.2 + 0.6 * noise.Uniform()) / sparkles.count;
        const int note = notes[static_cast<std::size_t>(noise.Uniform() * notes.size())];
        const float gain = sparkles.gain * static_cast<float>(0.5 + 0.5 * noise.Uniform());
        const float pan = 0.8f * noise.Next();
        sound.Add(Render(Bell(MidiHz(note), 0.18, 3.5, 0.6)), sparkles.at + sparkles.span * slot,
                  gain, pan);
    }
}

void AddBoom(Sound& sound, double at, double hz, double length, float gain) {
    sound.Add(Render(Tone{
                  .length = length,
                  .hz = {hz * 2.5, hz, 0.06, 0.5},
                  .fmRatio = 1,
                  .fmIndex = 1.5,
                  .fmDecay = 0.02,
                  .envelope = {.attack = 0.002, .decay = length / 3, .release = length / 4},
              }),
              at, gain);
    sound.Add(Render(Hiss{
                  .length = 0.08,
                  .hz = {900, 200},
                  .mode = Svf::Mode::Low,
                  .q = 0.8,
                  .seed = 77,
                  .envelope = {.attack = 0.001, .decay = 0.02},
              }),
              at, gain * 0.5f);
}

// Dry keeps its default of 1, so the room is added on top of the full-level sound, not crossfaded
// with it.
void AddRoom(Sound& sound, double size, float wet) {
    Room room(sound.Channels(), {.size = size, .damping = 0.45, .wet = wet});
    sound.Apply(room);
}

}  // namespace ww::synth

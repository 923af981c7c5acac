// The instruments every recipe plays: an envelope, a tone (an oscillator with a pitch glide,
// vibrato, random wobble, FM and a filter that opens with the envelope), and filtered noise
// that hisses or crackles. Each renders one mono voice.
#pragma once

#include "synth/filters.h"
#include "synth/sound.h"

#include <cstdint>
#include <vector>

namespace ww::synth {

// Noise of our own, so that every build writes the same bytes (xorshift32).
class NoiseSource {
public:
    explicit NoiseSource(std::uint32_t seed) : state_(seed ? seed : 0x9e3779b9u) {}
    // Uniform in [0, 1).
    double Uniform();
    // Uniform in [-1, 1).
    float Next() { return static_cast<float>(2 * Uniform() - 1); }

private:
    std::uint32_t state_;
};

// Loudness over a voice's life: a rise, a hold, a fall towards `sustain`, and a fade to
// silence over the voice's last `release` seconds.
struct Envelope {
    double attack = 0.002;
    double attackCurve = 1;  // above 1 the rise starts slowly (a swell)
    double hold = 0;
    double decay = 0.2;      // time constant of the fall; 0 never falls
    double sustain = 0;
    double release = 0.01;

    // The level at every frame of a voice `length` seconds long.
    std::vector<float> Curve(double length) const;
};

// A value moving from `from` to `to` over `time` seconds (0: the whole voice) on a log
// scale; below 1 `curve` moves fast first (a pitch drop), above 1 late. `to` 0 stays put.
struct Sweep {
    double from = 440;
    double to = 0;
    double time = 0;
    double curve = 1;

    double At(double seconds, double length) const;
};

enum class Wave { Sine, Triangle, Saw, Square };

struct Tone {
    double length = 0.2;
    Sweep hz;
    Wave wave = Wave::Sine;
    double vibratoHz = 0;
    double vibrato = 0;          // depth, semitones
    double vibratoRamp = 0;      // seconds for the vibrato to grow in
    double wobble = 0;           // random pitch steps, semitones (zaps, warbles)
    double wobbleHz = 0;
    double fmRatio = 0;          // a sine modulating the phase at hz * fmRatio; 0 none
    double fmIndex = 0;          // its depth at the start ...
    double fmDecay = 0.1;        // ... falling by 1/e every fmDecay seconds ...
    double fmSustain = 0;        // ... towards this depth
    double darkHz = 0;           // lowpass cutoff at envelope 0; 0 leaves the tone open
    double brightHz = 0;         // cutoff at envelope 1
    std::uint32_t seed = 1;
    Envelope envelope;
};

struct Hiss {
    double length = 0.2;
    Sweep hz{1000};              // the filter's cutoff or centre
    Svf::Mode mode = Svf::Mode::Band;
    double q = 1;
    double grains = 0;           // 0: steady hiss; else short bursts a second (crackle)
    std::uint32_t seed = 1;
    Envelope envelope;
};

Voice Render(const Tone& tone);
Voice Render(const Hiss& hiss);

}  // namespace ww::synth

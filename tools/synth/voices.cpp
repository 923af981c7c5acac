/*
 * Turns the Tone and Hiss descriptions into mono sample buffers. Each Render first asks
 * Envelope::Curve for the levels, which also fixes the voice's length, then overwrites that buffer
 * frame by frame with the sound times its level. Sweep::At supplies the gliding pitch of a tone or
 * the cutoff of a hiss. Phases are kept in cycles from 0 to 1. Noise comes from a seeded
 * generator, so equal input gives equal output.
 */
#include "synth/voices.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ww::synth {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
// Filters are retuned every few samples: a cutoff glides far slower than that.
constexpr std::size_t kTuneEvery = 16;
// A tone's filter only darkens it; a resonant peak would whistle.
constexpr double kGentle = 0.7;

// The polynomial band-limited step: rounds off a jump at phase 0 so it does not alias.
double PolyBlep(double phase, double step) {
    // Only samples within one step of the jump are changed. The correction goes from 0 up to 1
    // just before the jump and from -1 back to 0 after it, so a saw passes through 0 instead of
    // leaping from 1 to -1.
    if (phase < step) {
        const double t = phase / step;
        return t + t - t * t - 1;
    }
    if (phase > 1 - step) {
        const double t = (phase - 1) / step;
        return t * t + t + t + 1;
    }
    return 0;
}

double Oscillate(Wave wave, double phase, double step) {
    switch (wave) {
        case Wave::Sine: return std::sin(kTwoPi * phase);
        case Wave::Triangle: return 4 * std::abs(phase - 0.5) - 1;
        case Wave::Saw: return 2 * phase - 1 - PolyBlep(phase, step);
        // A square jumps twice a cycle, so the second correction uses the phase moved by half a
        // cycle. The triangle and sine have no jumps and need none.
        case Wave::Square: {
            const double half = std::fmod(phase + 0.5, 1.0);
            return (phase < 0.5 ? 1 : -1) + PolyBlep(phase, step) - PolyBlep(half, step);
        }
    }
    return 0;
}

double Wrap(double phase) { return phase - std::floor(phase); }

}  // namespace

// Xorshift: a state of 0 would stay 0 for ever.
double NoiseSource::Uniform() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return (state_ >> 8) * 0x1p-24;
}

// Attack, hold and fall follow one another, and the release multiplies whatever level they have
// reached, so it always ends with the voice. Decay is a time constant: with sustain 0.5, one decay
// after the fall begins the level is about 0.68. An attack of 0 starts at full level.
std::vector<float> Envelope::Curve(double length) const {
    std::vector<float> levels(FramesIn(length));
    const std::size_t attackEnd = FramesIn(attack);
    const std::size_t fallStart = FramesIn(attack + hold);
    const std::size_t releaseStart = levels.size() - std::min(levels.size(), FramesIn(release));
    // The fall is a fixed ratio a frame, so it is a running product rather than exp().
    const double ratio = decay > 0 ? std::exp(-1 / (decay * kSampleRate)) : 1;
    double fall = 1;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        double level = 1;
        if (i < attackEnd) {
            level = std::pow(static_cast<double>(i) / attackEnd, attackCurve);
        } else if (i >= fallStart) {
            level = sustain + (1 - sustain) * fall;
            fall *= ratio;
        }
        if (i >= releaseStart)
            level *= static_cast<double>(levels.size() - i) / (levels.size() - releaseStart);
        levels[i] = static_cast<float>(level);
    }
    return levels;
}

// The glide is geometric, so equal times cover equal musical intervals: halfway from 600 to 900 Hz
// with a curve of 1 is about 735. A time of 0 spans the whole voice; a shorter one holds `to`
// afterwards. Without a positive `to` the value stays at `from`.
double Sweep::At(double seconds, double length) const {
    if (to <= 0 || from <= 0) return from;
    const double span = time > 0 ? time : length;
    const double progress = std::pow(std::clamp(seconds / span, 0.0, 1.0), curve);
    return from * std::pow(to / from, progress);
}

Voice Render(const Tone& tone) {
    Voice out = tone.envelope.Curve(tone.length);
    NoiseSource noise(tone.seed);
    Svf filter;
    const bool filtered = tone.darkHz > 0 && tone.brightHz > 0;
    double phase = 0, modPhase = 0;
    double modFall = 1;
    const double modRatio = tone.fmRatio > 0 ? std::exp(-1 / (tone.fmDecay * kSampleRate)) : 1;
    // The clock starts at 1 so that the first frame already draws a target. The 2 ms smoothing
    // turns the jumps between targets into quick slides that do not click.
    double wobbleTarget = 0, wobbleNow = 0, wobbleClock = 1;
    const double wobbleSmoothing = 1 - std::exp(-1.0 / (0.002 * kSampleRate));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const float level = out[i];

        double semitones = 0;
        if (tone.vibrato > 0) {
            const double grow = tone.vibratoRamp > 0 ? std::min(1.0, t / tone.vibratoRamp) : 1;
            semitones += grow * tone.vibrato * std::sin(kTwoPi * tone.vibratoHz * t);
        }
        if (tone.wobble > 0) {
            wobbleClock += tone.wobbleHz / kSampleRate;
            if (wobbleClock >= 1) {
                wobbleClock -= 1;
                wobbleTarget = tone.wobble * noise.Next();
            }
            wobbleNow += (wobbleTarget - wobbleNow) * wobbleSmoothing;
            semitones += wobbleNow;
        }
        double hz = tone.hz.At(t, tone.length);
        if (semitones != 0) hz *= std::exp2(semitones / 12);
        // Half a cycle a frame is the highest pitch the sample rate can hold.
        const double step = std::min(hz / kSampleRate, 0.5);

        double shifted = phase;
        if (tone.fmRatio > 0) {
            // The index falls from fmIndex towards fmSustain, so a note can start bright and
            // mellow. Only the shifted copy is modulated; `phase` itself advances evenly, which
            // keeps the pitch true.
            const double index = tone.fmSustain + (tone.fmIndex - tone.fmSustain) * modFall;
            modFall *= modRatio;
            shifted = Wrap(phase + index * std::sin(kTwoPi * modPhase) / kTwoPi);
            modPhase = Wrap(modPhase + step * tone.fmRatio);
        }
        double sample = Oscillate(tone.wave, shifted, step);
        phase = Wrap(phase + step);

        if (filtered) {
            // The envelope level also sets the cutoff, from darkHz at 0 to brightHz at 1 in equal
            // ratios, so louder means brighter.
            if (i % kTuneEvery == 0)
                filter.Tune(tone.darkHz * std::pow(tone.brightHz / tone.darkHz, level), kGentle);
            sample = filter.Run(static_cast<float>(sample), Svf::Mode::Low);
        }
        out[i] = static_cast<float>(sample) * level;
    }
    return out;
}

Voice Render(const Hiss& hiss) {
    Voice out = hiss.envelope.Curve(hiss.length);
    NoiseSource noise(hiss.seed);
    Svf filter;
    float grain = 0, grainFade = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        if (i % kTuneEvery == 0) filter.Tune(hiss.hz.At(t, hiss.length), hiss.q);
        float source = noise.Next();
        // `grains` is the average number of bursts a second, tried as a chance on each frame. At 0
        // the noise runs on unbroken.
        if (hiss.grains > 0) {
            // Each burst starts at a random strength and dies within a few milliseconds.
            if (noise.Uniform() < hiss.grains / kSampleRate) {
                // Taking the larger value keeps a weak new burst from cutting a strong one short.
                grain = std::max(grain, static_cast<float>(0.3 + 0.7 * noise.Uniform()));
                // A time constant of 0.5 to 3.5 ms, in frames.
                const double lasts = (0.5 + 3 * noise.Uniform()) * 0.001 * kSampleRate;
                grainFade = static_cast<float>(std::exp(-1 / lasts));
            }
            source *= grain;
            grain *= grainFade;
        }
        out[i] *= filter.Run(source, hiss.mode);
    }
    return out;
}

}  // namespace ww::synth

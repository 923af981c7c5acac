#include "synth/voices.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ww::synth {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
// Filters are retuned every few samples: a cutoff glides far slower than that.
constexpr std::size_t kTuneEvery = 16;

// The polynomial band-limited step: rounds off a jump at phase 0 so it does not alias.
double PolyBlep(double phase, double step) {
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
        case Wave::Square: {
            const double half = std::fmod(phase + 0.5, 1.0);
            return (phase < 0.5 ? 1 : -1) + PolyBlep(phase, step) - PolyBlep(half, step);
        }
    }
    return 0;
}

double Wrap(double phase) { return phase - std::floor(phase); }

}  // namespace

double NoiseSource::Uniform() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return (state_ >> 8) * 0x1p-24;
}

float Envelope::At(double seconds, double length) const {
    if (seconds < 0 || seconds >= length) return 0;
    double level = 1;
    if (seconds < attack) {
        level = std::pow(seconds / attack, attackCurve);
    } else if (const double falling = seconds - attack - hold; falling > 0 && decay > 0) {
        level = sustain + (1 - sustain) * std::exp(-falling / decay);
    }
    if (const double left = length - seconds; left < release) level *= left / release;
    return static_cast<float>(level);
}

double Sweep::At(double seconds, double length) const {
    if (to <= 0 || from <= 0) return from;
    const double span = time > 0 ? time : length;
    const double progress = std::pow(std::clamp(seconds / span, 0.0, 1.0), curve);
    return from * std::pow(to / from, progress);
}

Voice Render(const Tone& tone) {
    Voice out(FramesIn(tone.length));
    NoiseSource noise(tone.seed);
    Svf filter;
    const bool filtered = tone.darkHz > 0 && tone.brightHz > 0;
    double phase = 0, modPhase = 0;
    double wobbleTarget = 0, wobbleNow = 0, wobbleClock = 1;
    const double wobbleSmoothing = 1 - std::exp(-1.0 / (0.002 * kSampleRate));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const float level = tone.envelope.At(t, tone.length);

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
        const double hz = tone.hz.At(t, tone.length) * std::exp2(semitones / 12);
        const double step = std::min(hz / kSampleRate, 0.5);

        double shifted = phase;
        if (tone.fmRatio > 0) {
            const double index =
                tone.fmSustain + (tone.fmIndex - tone.fmSustain) * std::exp(-t / tone.fmDecay);
            shifted = Wrap(phase + index * std::sin(kTwoPi * modPhase) / kTwoPi);
            modPhase = Wrap(modPhase + step * tone.fmRatio);
        }
        double sample = Oscillate(tone.wave, shifted, step);
        phase = Wrap(phase + step);

        if (filtered) {
            if (i % kTuneEvery == 0)
                filter.Tune(tone.darkHz * std::pow(tone.brightHz / tone.darkHz, level),
                            tone.resonance);
            sample = filter.Run(static_cast<float>(sample), Svf::Mode::Low);
        }
        out[i] = static_cast<float>(sample) * level;
    }
    return out;
}

Voice Render(const Hiss& hiss) {
    Voice out(FramesIn(hiss.length));
    NoiseSource noise(hiss.seed);
    Svf filter;
    float grain = 0, grainFade = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        if (i % kTuneEvery == 0) filter.Tune(hiss.hz.At(t, hiss.length), hiss.q);
        float source = noise.Next();
        if (hiss.grains > 0) {
            // Each burst starts at a random strength and dies within a few milliseconds.
            if (noise.Uniform() < hiss.grains / kSampleRate) {
                grain = std::max(grain, static_cast<float>(0.3 + 0.7 * noise.Uniform()));
                const double lasts = (0.5 + 3 * noise.Uniform()) * 0.001 * kSampleRate;
                grainFade = static_cast<float>(std::exp(-1 / lasts));
            }
            source *= grain;
            grain *= grainFade;
        }
        out[i] = filter.Run(source, hiss.mode) * hiss.envelope.At(t, hiss.length);
    }
    return out;
}

}  // namespace ww::synth

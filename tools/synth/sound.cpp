/*
 * Sums mono voices into one interleaved buffer, then levels the result. The buffer gets its full
 * size in the constructor and never grows, so Add decides what happens at the end: a cut sound
 * drops the rest, a loop carries on at the start. Mixing has no limiter, so samples may pass 1
 * until FinishEffect or FinishLoop, which must come last, sets the level. Both run their per-frame
 * work through Sound::Apply.
 */
#include "synth/sound.h"

#include "synth/filters.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace ww::synth {

std::size_t FramesIn(double seconds) {
    return seconds > 0 ? static_cast<std::size_t>(std::llround(seconds * kSampleRate)) : 0;
}

Sound::Sound(int channels, double seconds, Ends ends) : channels_(channels), ends_(ends) {
    if (channels != 1 && channels != 2) throw std::invalid_argument("sounds are mono or stereo");
    samples_.assign(FramesIn(seconds) * channels, 0.0f);
}

void Sound::Add(const Voice& voice, double atSeconds, float gain, float pan) {
    const std::size_t frames = Frames();
    if (frames == 0) return;
    std::array<float, 2> gains{gain, gain};
    if (channels_ == 2) {
        // Pan -1 to 1 maps to an angle of 0 to 90 degrees. In the centre both sides get 0.707 of
        // the gain, whose squares add up to the full power.
        const double angle = (std::clamp(pan, -1.0f, 1.0f) + 1) * std::numbers::pi / 4;
        gains = {static_cast<float>(gain * std::cos(angle)),
                 static_cast<float>(gain * std::sin(angle))};
    }
    // A voice runs from its start to the end, then, in a loop, on from the start again.
    std::size_t frame = FramesIn(atSeconds);
    // A start past a loop's end wraps round too; in a cut sound the next line ignores it.
    if (Loops()) frame %= frames;
    if (frame >= frames) return;
    for (std::size_t i = 0; i < voice.size(); ++i, ++frame) {
        if (frame == frames) {
            if (!Loops()) break;
            frame = 0;
        }
        float* out = &samples_[frame * channels_];
        for (int c = 0; c < channels_; ++c) out[c] += gains[c] * voice[i];
    }
}

void Sound::Add(const Sound& other, float gain) {
    if (other.channels_ != channels_) throw std::invalid_argument("mixing sounds of unlike width");
    const std::size_t count = std::min(samples_.size(), other.samples_.size());
    for (std::size_t i = 0; i < count; ++i) samples_[i] += gain * other.samples_[i];
}

float Sound::Peak() const {
    float peak = 0;
    for (float s : samples_) peak = std::max(peak, std::abs(s));
    return peak;
}

double Sound::Rms() const {
    if (samples_.empty()) return 0;
    double sum = 0;
    for (float s : samples_) sum += static_cast<double>(s) * s;
    return std::sqrt(sum / static_cast<double>(samples_.size()));
}

void Sound::Scale(float gain) {
    for (float& s : samples_) s *= gain;
}

namespace {

double DbToGain(double db) { return std::pow(10.0, db / 20); }

// Each channel needs its own blocker, since the filter carries state from sample to sample.
void BlockDc(Sound& sound) {
    std::array<DcBlocker, 2> blockers;
    const int channels = sound.Channels();
    sound.Apply([&](float* frame) {
        for (int c = 0; c < channels; ++c) frame[c] = blockers[c].Run(frame[c]);
    });
}

// Raised-cosine gain from 0 to 1 over `frames`.
float FadeGain(std::size_t index, std::size_t frames) {
    return static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * index / frames));
}

}  // namespace

// Expects a cut sound: `at` counts calls, and a loop's warm-up pass would push it out of step with
// the frames. Scaling comes last because the DC blocker and the fades both change the peak.
void FinishEffect(Sound& sound, double peakDb) {
    BlockDc(sound);
    const std::size_t frames = sound.Frames();
    const std::size_t fadeIn = std::min(FramesIn(0.002), frames / 2);
    // Longer clips may still ring at their end, so they fade out longer, up to 60 ms.
    const std::size_t fadeOut = std::min(FramesIn(0.06), frames / 10);
    std::size_t at = 0;
    sound.Apply([&](float* frame) {
        float gain = 1;
        if (at < fadeIn) gain = FadeGain(at, fadeIn);
        const std::size_t fromEnd = frames - 1 - at;
        if (fromEnd < fadeOut) gain *= FadeGain(fromEnd, fadeOut);
        for (int c = 0; c < sound.Channels(); ++c) frame[c] *= gain;
        ++at;
    });
    if (const float peak = sound.Peak(); peak > 0)
        sound.Scale(static_cast<float>(DbToGain(peakDb) / peak));
}

// There are no fades, which would break the seam. The bend follows the scaling, so bent peaks can
// leave the final RMS slightly under `rmsDb`.
void FinishLoop(Sound& sound, double rmsDb, double ceilingDb) {
    BlockDc(sound);
    if (const double rms = sound.Rms(); rms > 0)
        sound.Scale(static_cast<float>(DbToGain(rmsDb) / rms));
    // Below the knee nothing changes; above it peaks bend smoothly towards the ceiling.
    const float ceiling = static_cast<float>(DbToGain(ceilingDb));
    const float knee = 0.7f * ceiling;
    sound.Apply([&](float* frame) {
        for (int c = 0; c < sound.Channels(); ++c) {
            const float level = std::abs(frame[c]);
            if (level <= knee) continue;
            const float room = ceiling - knee;
            // With a ceiling of 1 the knee is 0.7, and a level of 1 comes out near 0.93. The slope
            // is 1 at the knee, so there is no corner to hear.
            const float bent = knee + room * std::tanh((level - knee) / room);
            frame[c] = std::copysign(bent, frame[c]);
        }
    });
}

}  // namespace ww::synth

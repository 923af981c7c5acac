// A sound while it is being made: float samples at the game's rate, mono or stereo, that
// voices are mixed into at a time and a pan. A looping sound folds what runs past its end
// back onto its start, so the music joins itself without a seam.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace ww::synth {

inline constexpr int kSampleRate = 44100;
// Longer than any tail an effect leaves, so a loop's warmed-up state is its steady one.
inline constexpr double kWarmUpSeconds = 5;

// One mono voice, rendered at kSampleRate.
using Voice = std::vector<float>;

// Whole frames in a span of seconds.
std::size_t FramesIn(double seconds);

class Sound {
public:
    enum class Ends { Cut, Wrap };

    Sound(int channels, double seconds, Ends ends = Ends::Cut);

    int Channels() const { return channels_; }
    std::size_t Frames() const { return samples_.size() / channels_; }
    bool Loops() const { return ends_ == Ends::Wrap; }
    // Interleaved, frame by frame.
    const std::vector<float>& Samples() const { return samples_; }

    // Mixing. Pan runs from -1 (left) to 1 (right) at equal power; mono ignores it.
    void Add(const Voice& voice, double atSeconds, float gain = 1, float pan = 0);
    void Add(const Sound& other, float gain);

    // Runs `effect(float* frame)` over every frame in place. A looping sound first runs its
    // last kWarmUpSeconds through, so the effect starts in the state its own end leaves it in.
    template <class Effect>
    void Apply(Effect&& effect);

    // Levels.
    float Peak() const;
    double Rms() const;
    void Scale(float gain);

private:
    int channels_;
    Ends ends_;
    std::vector<float> samples_;
};

// The last step of every effect: no DC, short fades so that it starts and ends on silence,
// and its peak at `peakDb` below full scale.
void FinishEffect(Sound& sound, double peakDb);
// The last step of a loop: no DC, its RMS level at `rmsDb`, and peaks above `ceilingDb`
// rounded off by a soft knee (sample by sample, so the seam stays whole).
void FinishLoop(Sound& sound, double rmsDb, double ceilingDb);

template <class Effect>
void Sound::Apply(Effect&& effect) {
    const std::size_t step = static_cast<std::size_t>(channels_);
    if (Loops()) {
        const std::size_t frames = std::min(Frames(), FramesIn(kWarmUpSeconds));
        std::vector<float> warmUp(samples_.end() - frames * step, samples_.end());
        for (std::size_t i = 0; i < warmUp.size(); i += step) effect(&warmUp[i]);
    }
    for (std::size_t i = 0; i < samples_.size(); i += step) effect(&samples_[i]);
}

}  // namespace ww::synth

/*
 * Processes sound one sample or frame at a time, with each object's history carried from call to
 * call, so a separate signal needs its own object and samples must arrive in order. The filter
 * works out its outputs directly from precomputed coefficients, while the room sends its input
 * through parallel damped echoes and then through four delays in series.
 */
#include "synth/filters.h"

#include "synth/sound.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ww::synth {

// Only the coefficients change; the history in ic1_ and ic2_ stays, so the cutoff can move between
// samples without a restart. Before the first call a1_ to a3_ are 0, and Low and Band give
// silence.
void Svf::Tune(double hz, double q) {
    // The tangent grows without bound towards half the sample rate, so the cap holds g to about
    // 6.3.
    const double limited = std::clamp(hz, 10.0, 0.45 * kSampleRate);
    const double g = std::tan(std::numbers::pi * limited / kSampleRate);
    k_ = 1 / std::max(q, 0.05);
    a1_ = 1 / (1 + g * (g + k_));
    a2_ = g * a1_;
    a3_ = g * a2_;
}

float Svf::Run(float in, Mode mode) {
    const double v3 = in - ic2_;
    const double v1 = a1_ * ic1_ + a2_ * v3;
    const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = 2 * v1 - ic1_;
    ic2_ = 2 * v2 - ic2_;
    switch (mode) {
        case Mode::Low: return static_cast<float>(v2);
        case Mode::Band: return static_cast<float>(k_ * v1);
        case Mode::High: return static_cast<float>(in - k_ * v1 - v2);
    }
    return 0;
}

float DcBlocker::Run(float in) {
    constexpr float kPole = 1 - 2 * std::numbers::pi_v<float> * 20 / kSampleRate;
    lastOut_ = in - lastIn_ + kPole * lastOut_;
    lastIn_ = in;
    return lastOut_;
}

namespace {

// Delays in samples at 44.1 kHz, mutually prime so the echoes do not pile up.
constexpr std::array<int, 8> kCombDelays{1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr std::array<int, 4> kAllPassDelays{556, 441, 341, 225};
constexpr int kRightSpread = 23;

}  // namespace

// Feedback runs from 0.7 to 0.98 (size 0.5 gives 0.84), below 1 so that the echoes die away.
Room::Room(int channels, Settings settings)
    : channels_(channels),
      settings_(settings),
      feedback_(static_cast<float>(0.7 + 0.28 * std::clamp(settings.size, 0.0, 1.0))) {
    for (int side = 0; side < 2; ++side) {
        const int spread = side * kRightSpread;
        for (std::size_t i = 0; i < kCombDelays.size(); ++i)
            networks_[side].combs[i].line.assign(kCombDelays[i] + spread, 0.0f);
        for (std::size_t i = 0; i < kAllPassDelays.size(); ++i)
            networks_[side].allPasses[i].line.assign(kAllPassDelays[i] + spread, 0.0f);
    }
}

float Room::Run(Network& network, float in) const {
    const float damping = static_cast<float>(std::clamp(settings_.damping, 0.0, 1.0));
    float out = 0;
    for (Comb& comb : network.combs) {
        const float delayed = comb.line[comb.at];
        comb.store = delayed * (1 - damping) + comb.store * damping;
        // The slot is read before it is overwritten, which makes the delay exactly the line's
        // length.
        comb.line[comb.at] = in + comb.store * feedback_;
        if (++comb.at == comb.line.size()) comb.at = 0;
        out += delayed;
    }
    for (AllPass& pass : network.allPasses) {
        const float delayed = pass.line[pass.at];
        pass.line[pass.at] = out + delayed * 0.5f;
        if (++pass.at == pass.line.size()) pass.at = 0;
        out = delayed - out;
    }
    return out;
}

void Room::operator()(float* frame) {
    // The combs add eight echoes up; this brings the tail back to about the input's level.
    constexpr float kInputGain = 0.03f;
    // A mono frame holds one sample, so this path must return before frame[1] is touched.
    if (channels_ == 1) {
        const float wet = Run(networks_[0], frame[0] * kInputGain);
        frame[0] = settings_.dry * frame[0] + settings_.wet * wet;
        return;
    }
    const float in = (frame[0] + frame[1]) * kInputGain;
    const float left = Run(networks_[0], in);
    const float right = Run(networks_[1], in);
    frame[0] = settings_.dry * frame[0] + settings_.wet * left;
    frame[1] = settings_.dry * frame[1] + settings_.wet * right;
}

}  // namespace ww::synth

// The filters voices and mixes run through: a state-variable filter that can sweep while it
// plays, a DC blocker, and a small room that gives chimes and music their shine.
#pragma once

#include <array>
#include <vector>

namespace ww::synth {

// Simper's trapezoidal state-variable filter: stays stable while its cutoff moves.
class Svf {
public:
    enum class Mode { Low, Band, High };

    void Tune(double hz, double q);
    // Band is scaled to unity gain at the centre, so sweeping Q keeps the level.
    float Run(float in, Mode mode);

private:
    double k_ = 1, a1_ = 0, a2_ = 0, a3_ = 0;
    double ic1_ = 0, ic2_ = 0;
};

// Takes out the DC a lopsided waveform leaves, below about 20 Hz.
class DcBlocker {
public:
    float Run(float in);

private:
    float lastIn_ = 0, lastOut_ = 0;
};

// A Schroeder-style room (damped combs into all-passes), with the right channel's delays a
// little longer than the left's for width. Mono sounds use the left network only.
class Room {
public:
    struct Settings {
        double size = 0.5;     // 0..1, longer tails upward
        double damping = 0.4;  // 0..1, darker tails upward
        float wet = 0.2;
        float dry = 1;
    };

    Room(int channels, Settings settings);
    void operator()(float* frame);

private:
    struct Comb {
        std::vector<float> line;
        std::size_t at = 0;
        float store = 0;
    };
    struct AllPass {
        std::vector<float> line;
        std::size_t at = 0;
    };
    struct Network {
        std::array<Comb, 8> combs;
        std::array<AllPass, 4> allPasses;
    };

    float Run(Network& network, float in) const;

    int channels_;
    Settings settings_;
    float feedback_;
    std::array<Network, 2> networks_;
};

}  // namespace ww::synth

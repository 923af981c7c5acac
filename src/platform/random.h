// The game's one source of randomness. Seeded, it gives the same sequence with every
// compiler and standard library (the C++ standard fixes the engine's output, and the range
// mapping is our own), so a seed and a script replay a run exactly.
#pragma once

#include <cstdint>
#include <random>

namespace ww {

class Random {
public:
    explicit Random(std::uint64_t seed = 0) { Seed(seed); }

    void Seed(std::uint64_t seed) { engine_.seed(seed); }
    // A seed that differs from launch to launch: the system's entropy mixed with the clock.
    static std::uint64_t FreshSeed();

    // A whole number from minInclusive to maxInclusive, every one equally likely. The bounds
    // may come in either order: Range(5, 1) is Range(1, 5).
    int Range(int minInclusive, int maxInclusive);
    // min + (max - min) * Value(): from min up to, but in exact arithmetic never reaching, max
    // (float rounding may land on max). Either order works; Range(x, x) is x.
    float Range(float min, float max);
    // Uniform in [0, 1), a multiple of 2^-24.
    float Value();

private:
    std::mt19937_64 engine_;
};

}  // namespace ww

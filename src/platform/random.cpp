#include "platform/random.h"

#include <chrono>
#include <exception>
#include <utility>

namespace ww {

int Random::Range(int minInclusive, int maxInclusive) {
    if (minInclusive > maxInclusive) std::swap(minInclusive, maxInclusive);
    const std::uint64_t span = static_cast<std::uint64_t>(
        static_cast<std::int64_t>(maxInclusive) - minInclusive + 1);
    // Draws below `threshold` would favour the low values; drawing again keeps every value
    // equally likely. The cut is under 2^-31 of all draws, so a redraw is rare.
    const std::uint64_t threshold = (0 - span) % span;
    std::uint64_t draw = engine_();
    while (draw < threshold) draw = engine_();
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(draw % span));
}

std::uint64_t Random::FreshSeed() {
    // The clock alone would do; mixed in, it also covers an entropy source that is a fixed
    // sequence or missing.
    const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
    std::uint64_t seed = static_cast<std::uint64_t>(ticks) * 0x9e3779b97f4a7c15ULL;
    try {
        std::random_device entropy;
        seed ^= (static_cast<std::uint64_t>(entropy()) << 32) ^ entropy();
    } catch (const std::exception&) {
    }
    return seed;
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

float Random::Value() {
    // The top 24 bits fill a float's mantissa exactly, so the result is below 1.
    return static_cast<float>(engine_() >> 40) * 0x1p-24f;
}

}  // namespace ww

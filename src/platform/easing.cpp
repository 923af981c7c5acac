/*
 * Computes progress from one In formula per family. Evaluate splits the enum value into a family
 * and a variant, builds Out by turning the In curve end for end, and joins two half-size pieces
 * for InOut. The ends are answered before any formula runs, because Expo, for one, gives 2^-10
 * rather than 0 at t = 0.
 */
#include "platform/easing.h"

#include <cmath>

namespace ww {
namespace {

// Must keep the order of the groups in Ease, since Evaluate casts a computed index to this type.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Back, Elastic, Bounce };

constexpr double kPi = 3.14159265358979323846;
constexpr double kBackOvershoot = 1.70158;

double BackIn(double t, double overshoot) { return t * t * ((overshoot + 1) * t - overshoot); }

double ElasticIn(double t, double period) {
    return -std::exp2(10 * (t - 1)) * std::sin((t - 1 - period / 4) * 2 * kPi / period);
}

// Here k is d squared, so the first arc reaches 1 at t = 1 / d. The later arcs start and end at 1
// and dip to 0.75, 0.9375 and 0.984375.
double BounceOut(double t) {
    constexpr double k = 7.5625, d = 2.75;
    if (t < 1 / d) return k * t * t;
    if (t < 2 / d) return k * (t - 1.5 / d) * (t - 1.5 / d) + 0.75;
    if (t < 2.5 / d) return k * (t - 2.25 / d) * (t - 2.25 / d) + 0.9375;
    return k * (t - 2.625 / d) * (t - 2.625 / d) + 0.984375;
}

// The In curve of a family; Out and InOut are built from it. InOut uses a wider Back overshoot
// and a longer Elastic period, as Penner's curves do.
double In(Family family, double t, bool inOut) {
    switch (family) {
    case Family::Sine: return 1 - std::cos(t * kPi / 2);
    case Family::Quad: return t * t;
    case Family::Cubic: return t * t * t;
    case Family::Quart: return t * t * t * t;
    case Family::Quint: return t * t * t * t * t;
    case Family::Expo: return std::exp2(10 * (t - 1));
    case Family::Circ: return 1 - std::sqrt(1 - t * t);
    case Family::Back: return BackIn(t, inOut ? kBackOvershoot * 1.525 : kBackOvershoot);
    case Family::Elastic: return ElasticIn(t, inOut ? 0.45 : 0.3);
    case Family::Bounce: return 1 - BounceOut(1 - t);
    }
    return t;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    // Negated so that not-a-number also gives 0.
    if (!(t > 0)) return 0;
    if (t >= 1) return 1;
    if (ease == Ease::Linear) return t;
    // OutQuad is 5, so index is 4: family 4 / 3 = 1 (Quad), variant 4 % 3 = 1 (Out).
    const int index = static_cast<int>(ease) - 1;
    const auto family = static_cast<Family>(index / 3);
    const double x = t;
    switch (index % 3) {
    case 0: return static_cast<float>(In(family, x, false));
    case 1: return static_cast<float>(1 - In(family, 1 - x, false));
    default:
        // InOutQuad at 0.75 takes the second half: 1 - 0.5 * 0.5 / 2 = 0.875.
        return static_cast<float>(x < 0.5 ? In(family, 2 * x, true) / 2
                                          : 1 - In(family, 2 - 2 * x, true) / 2);
    }
}

}  // namespace ww

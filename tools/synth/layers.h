// Building blocks that several recipes share: struck bells, scattered sparkles, a low boom
// and a small room, each mixed into a sound at a time.
#pragma once

#include "synth/sound.h"
#include "synth/voices.h"

#include <cstdint>

namespace ww::synth {

// A struck bell: a sine whose phase modulation dies quickly, so the strike is bright and the
// ring pure. Ratio 1 gives a music-box ding, an uneven ratio (2.76) glass.
Tone Bell(double hz, double length, double ratio = 1, double index = 1.2);

// `count` tiny high bells on a pentatonic scale between the two pitches, at scattered times
// in `span` seconds from `at`, scattered across the stereo field.
struct Sparkles {
    double at = 0;
    double span = 0.3;
    int count = 5;
    double lowHz = 2000;
    double highHz = 6000;
    float gain = 0.3f;
    std::uint32_t seed = 1;
};
void Add(Sound& sound, const Sparkles& sparkles);

// A soft low thump falling onto `hz`, with a dull knock on top so small speakers hear it.
void AddBoom(Sound& sound, double at, double hz, double length, float gain);

// A small room over the whole sound, for chimes that should shine rather than sound dry.
void AddRoom(Sound& sound, double size, float wet);

}  // namespace ww::synth

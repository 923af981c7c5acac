// The background loop's score: 32 bars of C major at 100 beats a minute in four sections of
// eight bars. Each bar has a chord and eight eighth notes of melody; each section says which
// lead plays, how the chords are played and how busy the drums are.
#pragma once

#include <array>
#include <span>

namespace ww::synth {

inline constexpr double kBeatsPerMinute = 100;
inline constexpr int kEighthsPerBar = 8;

struct Bar {
    const char* chord;   // a root and "m" for minor: "C", "Am", "F#m"
    const char* melody;  // eight eighths: a note ("E5"), "-" holds the last one, "." rests
};

struct Section {
    enum class Lead { Mallet, Flute };
    enum class Chords { Strum, Arpeggio, Pad };
    enum class Drums { Full, Light };

    Lead lead;
    Chords chords;
    Drums drums;
    bool octaveBells;  // a bell an octave above the lead
    std::array<Bar, 8> bars;
};

std::span<const Section> Score();

}  // namespace ww::synth

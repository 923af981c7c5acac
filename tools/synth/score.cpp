#include "synth/score.h"

namespace ww::synth {

namespace {

using Lead = Section::Lead;
using Chords = Section::Chords;
using Drums = Section::Drums;

// A tune, an answer on the flute, the tune again dressed up, and a quiet bridge whose last
// bar sits on G so the end leans back into the start.
constexpr std::array<Section, 4> kScore{{
    {Lead::Mallet, Chords::Strum, Drums::Full, false,
     {{{"C", "G5 - E5 - C5 - E5 G5"},
       {"Am", "A5 - - - E5 - . ."},
       {"F", "F5 - A5 - C6 - A5 -"},
       {"G", "G5 - - - D5 - . ."},
       {"C", "G5 - E5 - C5 - E5 G5"},
       {"Am", "A5 - C6 - B5 A5 G5 -"},
       {"Dm", "F5 - A5 - D5 - F5 -"},
       {"G", "G5 - - - - - . ."}}}},
    {Lead::Flute, Chords::Arpeggio, Drums::Full, false,
     {{{"F", "A5 - - G5 A5 - C6 -"},
       {"G", "B5 - - A5 G5 - D5 -"},
       {"Em", "E5 - G5 - B5 - G5 -"},
       {"Am", "A5 - - - - - . ."},
       {"Dm", "F5 - - E5 F5 - A5 -"},
       {"Em", "G5 - - - E5 - B4 -"},
       {"F", "C5 - F5 - A5 - C6 -"},
       {"G", "B5 - - - D6 - B5 -"}}}},
    {Lead::Mallet, Chords::Strum, Drums::Full, true,
     {{{"C", "G5 - E5 G5 C6 - G5 E5"},
       {"Am", "A5 - - B5 C6 - E5 -"},
       {"F", "F5 - A5 - C6 - D6 C6"},
       {"G", "B5 - - - G5 - . ."},
       {"C", "G5 - E5 - C5 - E5 G5"},
       {"Am", "A5 - C6 - B5 A5 G5 -"},
       {"Dm", "F5 - A5 - G5 - F5 D5"},
       {"G", "D5 - - - G5 - . ."}}}},
    {Lead::Flute, Chords::Pad, Drums::Light, false,
     {{{"Am", "C6 - - - B5 - A5 -"},
       {"F", "A5 - - - G5 - F5 -"},
       {"C", "G5 - - - E5 - - -"},
       {"G", "D5 - - - . . . ."},
       {"Am", "E5 - A5 - C6 - B5 -"},
       {"F", "A5 - - - F5 - A5 -"},
       {"Dm", "F5 - - E5 D5 - - -"},
       {"G", "B4 - - - D5 - - -"}}}},
}};

}  // namespace

std::span<const Section> Score() { return kScore; }

}  // namespace ww::synth

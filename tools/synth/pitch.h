// Note names to pitches, so recipes and the score read like music: "A4" is 440 Hz, "C4"
// middle C, sharps and flats as "F#5" and "Bb3".
#pragma once

#include <string_view>

namespace ww::synth {

// The MIDI number of a note name; throws std::invalid_argument for anything else.
int NoteNumber(std::string_view name);
double MidiHz(double number);
double NoteHz(std::string_view name);

}  // namespace ww::synth

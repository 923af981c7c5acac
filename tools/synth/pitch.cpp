/*
 * Turns a note name into a semitone number by letter, accidental and octave, and that number into
 * a frequency.
 */
#include "synth/pitch.h"

#include <array>
#include <cmath>
#include <stdexcept>
#include <string>

namespace ww::synth {

int NoteNumber(std::string_view name) {
    // Semitones above C for the letters A to G.
    constexpr std::array<int, 7> kFromC{9, 11, 0, 2, 4, 5, 7};
    const auto bad = [&] { return std::invalid_argument("not a note: " + std::string(name)); };
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') throw bad();
    int semitone = kFromC[name[0] - 'A'];
    std::size_t at = 1;
    if (name[at] == '#' || name[at] == 'b') semitone += name[at++] == '#' ? 1 : -1;
    // Exactly one octave digit must remain; for "C#" the length test fails first, so nothing past
    // the end is read.
    if (at + 1 != name.size() || name[at] < '0' || name[at] > '8') throw bad();
    // C4 gives 12 * 5 + 0 = 60, and Cb4 gives 59.
    return 12 * (name[at] - '0' + 1) + semitone;
}

double MidiHz(double number) { return 440 * std::exp2((number - 69) / 12); }

double NoteHz(std::string_view name) { return MidiHz(NoteNumber(name)); }

}  // namespace ww::synth

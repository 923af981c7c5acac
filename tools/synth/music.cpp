// The background loop: the score played by a small band (a mallet or flute lead, plucked,
// broken or held chords, a round bass and soft drums) into one looping stereo sound that
// shares a room. Notes that ring past the end fold back onto the start, so the loop is whole.
#include "synth/layers.h"
#include "synth/pitch.h"
#include "synth/recipes.h"
#include "synth/score.h"

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ww::synth {

namespace {

// In seconds: a beat lasts 60 / tempo and an eighth is half of that.
constexpr double kEighth = 30 / kBeatsPerMinute;
constexpr double kBar = kEighth * kEighthsPerBar;

// Chords.
struct Chord {
    std::array<int, 3> voiced;  // the triad inside G3..F#4, so changes move by small steps
    int bass;                   // the root inside E2..D#3
};

// Moves a note by whole octaves into the twelve semitones from lowest up. The remainder of a
// negative number is negative in C++, hence the second step: note 52 with lowest 55 gives -3, then
// 9, then 64.
int IntoRange(int note, int lowest) { return lowest + ((note - lowest) % 12 + 12) % 12; }

// Am becomes root 69 and triad 69, 72, 76, which folds to 57, 60, 64 with bass 45. The entries
// stay in root, third, fifth order, and the arpeggio's indices rely on that.
Chord ParseChord(std::string_view name) {
    const bool minor = name.ends_with('m');
    // NoteNumber needs an octave, so a 4 is added; which one hardly matters, as the notes are
    // folded afterwards. Only a plain or minor triad parses: a name such as C7 turns into C74 and
    // throws.
    const int root = NoteNumber(std::string(minor ? name.substr(0, name.size() - 1) : name) + "4");
    const std::array<int, 3> intervals{0, minor ? 3 : 4, 7};
    Chord chord{};
    for (std::size_t i = 0; i < intervals.size(); ++i)
        chord.voiced[i] = IntoRange(root + intervals[i], NoteNumber("G3"));
    chord.bass = IntoRange(root, NoteNumber("E2"));
    return chord;
}

// Melody: the eighths of every bar read in one pass, so a held note may cross a bar line.
struct LeadNote {
    double at;
    double length;
    int note;
    // Points into the score, so the score's sections must outlive the notes.
    const Section* section;
};

// A dash lengthens the current note, a dot ends it and anything else must be a note name. Thus "C5
// - . E5" gives C5 at eighth 0 lasting two eighths, and E5 at eighth 3.
std::vector<LeadNote> ReadMelody(std::span<const Section> score) {
    std::vector<LeadNote> notes;
    bool holding = false;
    // Runs on across bars and sections, since it gives each note's time from the start of the
    // piece.
    int eighth = 0;
    for (const Section& section : score) {
        for (const Bar& bar : section.bars) {
            std::string_view rest = bar.melody;
            int count = 0;
            while (!rest.empty()) {
                const std::size_t space = rest.find(' ');
                const std::string_view token = rest.substr(0, space);
                // Exactly one space separates tokens; a doubled one yields an empty token, which
                // NoteNumber rejects.
                rest = space == std::string_view::npos ? "" : rest.substr(space + 1);
                if (token == "-") {
                    // A dash after a rest, or before the first note, counts as silence. The check
                    // also keeps back() from being called on an empty list.
                    if (holding) notes.back().length += kEighth;
                } else if (token == ".") {
                    holding = false;
                } else {
                    notes.push_back({eighth * kEighth, kEighth, NoteNumber(token), &section});
                    holding = true;
                }
                ++eighth;
                ++count;
            }
            // A bar with too few or too many tokens would shift the rest of the melody against the
            // chords, so it stops the build of the loop here.
            if (count != kEighthsPerBar)
                throw std::invalid_argument("a bar needs eight eighths: " +
                                            std::string(bar.melody));
        }
    }
    return notes;
}

// The band plays into a dry mix and a send into the shared room.
class Band {
public:
    explicit Band(double seconds)
        : dry_(2, seconds, Sound::Ends::Wrap), send_(2, seconds, Sound::Ends::Wrap) {}

    void Play(const Voice& voice, double at, float gain, float pan, float send) {
        dry_.Add(voice, at, gain, pan);
        if (send > 0) send_.Add(voice, at, gain * send, pan);
    }

    // The room returns only its wet signal, because the direct sound is already in dry_ and would
    // otherwise be doubled. Call this once, after the last Play: it alters both sounds, and a
    // second call would add the room again.
    Sound Mix() {
        Room room(2, {.size = 0.65, .damping = 0.5, .wet = 1, .dry = 0});
        send_.Apply(room);
        dry_.Add(send_, 1);
        return dry_;
    }

    // A small random spread of loudness, so repeated notes do not sound stamped.
    float Humanise(float gain) { return gain * static_cast<float>(0.85 + 0.3 * noise_.Uniform()); }

private:
    Sound dry_;
    Sound send_;
    // The fixed seed makes the loudness spread repeatable. All players share this source, so
    // adding or reordering a Humanise call changes the gains of the notes after it.
    NoiseSource noise_{2024};
};

// Instruments.
void PlayMallet(Band& band, const LeadNote& note, float gain) {
    const double hz = MidiHz(note.note);
    // The note rings 0.6 seconds past its written length, overlapping the next one as a struck bar
    // would.
    const double length = note.length + 0.6;
    band.Play(Render(Tone{.length = length,
                          .hz = {hz},
                          .fmRatio = 1,
                          .fmIndex = 0.5,
                          .fmDecay = 0.05,
                          .envelope = {.attack = 0.002, .decay = 0.35, .release = 0.2}}),
              note.at, gain, 0.1f, 0.35f);
    // A tuned bar's fourth partial: the knock of the mallet.
    band.Play(Render(Tone{.length = 0.12,
                          .hz = {hz * 4},
                          .envelope = {.attack = 0.001, .decay = 0.025}}),
              note.at, gain * 0.15f, 0.1f, 0.35f);
}

void PlayFlute(Band& band, const LeadNote& note, float gain) {
    const double hz = MidiHz(note.note);
    // The extra 0.12 seconds leaves room for the 0.1 second release after the written length,
    // which joins neighbouring notes.
    const double length = note.length + 0.12;
    const Envelope blow{.attack = 0.04, .decay = 0.4, .sustain = 0.7, .release = 0.1};
    band.Play(Render(Tone{.length = length,
                          .hz = {hz},
                          .wave = Wave::Triangle,
                          .vibratoHz = 5,
                          .vibrato = 0.12,
                          .vibratoRamp = 0.3,
                          .darkHz = hz,
                          .brightHz = hz * 3,
                          .envelope = blow}),
              note.at, gain, 0.1f, 0.4f);
    // Breath noise centred an octave above the note, sharing the tone's envelope so the two swell
    // and fade together. Seeding by note number gives a repeated pitch the same breath.
    band.Play(Render(Hiss{.length = length,
                          .hz = {hz * 2},
                          .q = 3,
                          .seed = static_cast<std::uint32_t>(note.note),
                          .envelope = blow}),
              note.at, gain * 0.12f, 0.1f, 0.4f);
}

Voice Pluck(int note) {
    const double hz = MidiHz(note);
    return Render(Tone{.length = 0.9,
                       .hz = {hz},
                       .wave = Wave::Saw,
                       .darkHz = hz * 0.8,
                       .brightHz = hz * 5,
                       .envelope = {.attack = 0.003, .decay = 0.25, .release = 0.1}});
}

// Six saws per chord: each note is played 0.4 percent flat on one side and equally sharp on the
// other, about 7 cents each way, for width. The extra 0.4 seconds lets one bar's chord fade under
// the next one's slow attack.
void PlayPad(Band& band, const Chord& chord, double at) {
    for (const int note : chord.voiced) {
        for (const double detune : {0.996, 1.004}) {
            band.Play(Render(Tone{.length = kBar + 0.4,
                                  .hz = {MidiHz(note) * detune},
                                  .wave = Wave::Saw,
                                  .darkHz = 300,
                                  .brightHz = 1100,
                                  .envelope = {.attack = 0.5, .attackCurve = 1.5, .decay = 0,
                                               .release = 0.5}}),
                      at, 0.08f, detune < 1 ? -0.5f : 0.5f, 0.5f);
        }
    }
}

void PlayChords(Band& band, const Section& section, const Chord& chord, double barAt) {
    switch (section.chords) {
        case Section::Chords::Strum: {
            // On one, the and of two, and four; low to high a few milliseconds apart.
            constexpr std::array<std::pair<int, float>, 3> kHits{{{0, 1}, {3, 0.7f}, {6, 0.8f}}};
            // Each string gets its own random gain. The second hit, for example, starts three
            // eighths into the bar, with its strings at 0, 12 and 24 milliseconds and pans of
            // -0.4, -0.25 and -0.1.
            for (const auto& [slot, weight] : kHits)
                for (std::size_t i = 0; i < chord.voiced.size(); ++i)
                    band.Play(Pluck(chord.voiced[i]), barAt + slot * kEighth + 0.012 * i,
                              band.Humanise(0.32f * weight), -0.4f + 0.15f * i, 0.3f);
            break;
        }
        case Section::Chords::Arpeggio: {
            constexpr std::array<std::size_t, kEighthsPerBar> kOrder{0, 2, 1, 2, 0, 2, 1, 2};
            // Even slots fall on the beat and are struck harder than the odd ones between.
            for (int slot = 0; slot < kEighthsPerBar; ++slot)
                band.Play(Pluck(chord.voiced[kOrder[slot]]), barAt + slot * kEighth,
                          band.Humanise(slot % 2 ? 0.26f : 0.34f), -0.3f, 0.35f);
            break;
        }
        case Section::Chords::Pad:
            PlayPad(band, chord, barAt);
            // The pad takes half a second to swell, so one rolled pluck marks where the chord
            // changes.
            for (std::size_t i = 0; i < chord.voiced.size(); ++i)
                band.Play(Pluck(chord.voiced[i]), barAt + 0.012 * i, band.Humanise(0.2f),
                          -0.4f + 0.15f * i, 0.3f);
            break;
    }
}

void PlayBass(Band& band, const Section& section, const Chord& chord, double barAt) {
    struct Step {
        int slot;
        int eighths;
        int interval;
    };
    // Slot, length in eighths, then semitones above the root; the lengths fill the bar's eight
    // eighths. Over bass note 45 this plays 45, 45, 52 and 57, and the half-note pattern plays 45
    // and 52.
    constexpr std::array<Step, 4> kWalking{{{0, 3, 0}, {3, 1, 0}, {4, 2, 7}, {6, 2, 12}}};
    constexpr std::array<Step, 2> kHalves{{{0, 4, 0}, {4, 4, 7}}};
    // The two arrays differ in length and so in type; naming the span in one branch lets the other
    // convert to it.
    const std::span<const Step> steps =
        section.chords == Section::Chords::Pad ? std::span<const Step>(kHalves) : kWalking;
    for (const Step& step : steps) {
        const double hz = MidiHz(chord.bass + step.interval);
        // Notes last exactly their slots, and the send of 0 keeps the bass out of the room, where
        // low notes would blur.
        band.Play(Render(Tone{.length = step.eighths * kEighth,
                              .hz = {hz},
                              .wave = Wave::Triangle,
                              .darkHz = 200,
                              .brightHz = 900,
                              .envelope = {.attack = 0.005, .decay = 0.4, .sustain = 0.5,
                                           .release = 0.05}}),
                  barAt + step.slot * kEighth, band.Humanise(0.3f), 0, 0);
    }
}

// Drums are struck the same way every time, so each is made once and placed many times.
struct Kit {
    Voice kick = Render(Tone{.length = 0.25,
                             .hz = {130, 50, 0.05, 0.5},
                             .fmRatio = 1,
                             .fmIndex = 0.6,
                             .fmDecay = 0.01,
                             .envelope = {.attack = 0.001, .decay = 0.08}});
    Voice snap = Render(Hiss{.length = 0.1,
                             .hz = {1800},
                             .q = 1.5,
                             .seed = 5,
                             .envelope = {.attack = 0.001, .decay = 0.025}});
    Voice knock = Render(Tone{.length = 0.05,
                              .hz = {420},
                              .envelope = {.attack = 0.001, .decay = 0.015}});
    // Two seeds give slightly different noise, and even and odd slots take turns with them.
    std::array<Voice, 2> shakers{MakeShaker(6), MakeShaker(7)};

    static Voice MakeShaker(std::uint32_t seed) {
        return Render(Hiss{.length = 0.06,
                           .hz = {7000},
                           .mode = Svf::Mode::High,
                           .q = 0.7,
                           .seed = seed,
                           .envelope = {.attack = 0.004, .decay = 0.018}});
    }
};

void PlayDrums(Band& band, const Kit& kit, const Section& section, bool lastBar, double barAt) {
    const bool full = section.drums == Section::Drums::Full;
    for (int slot = 0; slot < kEighthsPerBar; ++slot) {
        const double at = barAt + slot * kEighth;
        const bool offbeat = slot % 2 == 1;
        // The lighter pattern shakes only on the odd slots, the full one on all eight.
        if (full || offbeat)
            band.Play(kit.shakers[slot % 2], at, band.Humanise(offbeat ? 0.09f : 0.05f), 0.35f,
                      0.1f);
        if (slot == 0 || (full && slot == 4))
            band.Play(kit.kick, at, band.Humanise(full ? 0.5f : 0.3f), 0, 0);
        // Snaps on four, and on two as well when busy; a section's last bar adds a pickup.
        if (slot == 6 || (full && slot == 2) || (lastBar && slot == 7)) {
            // Drawn once for both voices, so the snap and its knock keep their balance.
            const float gain = band.Humanise(slot == 7 ? 0.1f : 0.16f);
            band.Play(kit.snap, at, gain, -0.15f, 0.25f);
            band.Play(kit.knock, at, gain * 0.6f, -0.15f, 0.25f);
        }
    }
}

}  // namespace

// Counts the bars first, because the band's wrapping sounds need their full length before anything
// is placed. The accompaniment is then laid bar by bar, the lead is added over the whole piece,
// and mixing and levelling come last.
Sound Music() {
    const std::span<const Section> score = Score();
    std::size_t bars = 0;
    for (const Section& section : score) bars += section.bars.size();
    Band band(kBar * static_cast<double>(bars));
    const Kit kit;

    double barAt = 0;
    for (const Section& section : score) {
        // The bar time moves on here and is not reset between sections, which keeps it in step
        // with the eighths ReadMelody counts.
        for (std::size_t i = 0; i < section.bars.size(); ++i, barAt += kBar) {
            const Chord chord = ParseChord(section.bars[i].chord);
            PlayChords(band, section, chord, barAt);
            PlayBass(band, section, chord, barAt);
            PlayDrums(band, kit, section, i + 1 == section.bars.size(), barAt);
        }
    }
    for (const LeadNote& note : ReadMelody(score)) {
        if (note.section->lead == Section::Lead::Mallet) {
            PlayMallet(band, note, band.Humanise(0.4f));
        } else {
            PlayFlute(band, note, band.Humanise(0.3f));
        }
        // Doubles the lead an octave up with a quiet bell of fixed length, however long the note
        // is held.
        if (note.section->octaveBells)
            band.Play(Render(Bell(MidiHz(note.note + 12), 0.6)), note.at, 0.08f, 0.4f, 0.5f);
    }

    Sound music = band.Mix();
    // Levels are set after the mix so that the room's sound counts towards them.
    FinishLoop(music, kMusicRmsDb, kMusicCeilingDb);
    return music;
}

}  // namespace ww::synth

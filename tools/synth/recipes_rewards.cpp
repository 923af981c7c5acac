// Rewards and big moments: the stage's end, coins, the UFO, boxes, legends and level-ups.
// Brighter and longer than the board sounds, most with a little room around them.
#include "synth/layers.h"
#include "synth/pitch.h"
#include "synth/recipes.h"

#include <array>
#include <span>

namespace ww::synth {

namespace {

// Both times are in seconds and reach the mixer unchanged: at becomes the start passed to
// Sound::Add and length the rendered voice's length, so a note must end inside its Sound or it is
// cut off.
struct Note {
    double at;
    double length;
    const char* name;
};

// A soft brass: a saw whose filter opens with each note's swell.
Tone Brass(double hz, double length) {
    // The cutoffs are multiples of the pitch, so low and high notes get the same colour: the
    // filter sits at 1.2 times the note when the level is 0, 6 times at full level, and about 3.2
    // times at the 0.6 sustain. Vibrato needs a length above 0.3 s, so StageClear's 0.30 G5 stays
    // straight while its 0.68 notes waver.
    return Tone{.length = length,
                .hz = {hz},
                .wave = Wave::Saw,
                .vibratoHz = 5.5,
                .vibrato = length > 0.3 ? 0.15 : 0,
                .vibratoRamp = 0.2,
                .darkHz = hz * 1.2,
                .brightHz = hz * 6,
                .envelope = {.attack = 0.02, .decay = 0.25, .sustain = 0.6, .release = 0.05}};
}

// A chiptune square, rounded off so it chimes rather than buzzes.
Tone SoftSquare(double hz, double length) {
    // Decay and release scale with the length, so a short note keeps the shape of a long one: 0.12
    // s gives a 0.04 s decay and a 0.03 s release. The release is taken from the end of the
    // length, not added after it.
    return Tone{.length = length,
                .hz = {hz},
                .wave = Wave::Square,
                .darkHz = hz * 1.5,
                .brightHz = hz * 6,
                .envelope = {.attack = 0.002, .decay = length / 3, .release = length / 4}};
}

// Pan is left at its default, so in a stereo sound these bells sit in the centre. Recipes pass the
// same notes here and to SoftSquare, which keeps the two layers in step.
void AddBells(Sound& sound, std::span<const Note> notes, float gain) {
    for (const Note& note : notes)
        sound.Add(Render(Bell(NoteHz(note.name), note.length)), note.at, gain);
}

}  // namespace

// The last lead note, the chord, the boom and the cymbal all start at 0.8 s; move one and the
// others must follow.
Sound StageClear() {
    Sound sound(2, 1.5);
    // Ta-ta-ta-taa, ta-daaa: a brass run up to the top C over a C major chord and a cymbal.
    constexpr std::array<Note, 6> kLead{{{0.00, 0.12, "G4"},
                                         {0.12, 0.12, "C5"},
                                         {0.24, 0.12, "E5"},
                                         {0.36, 0.30, "G5"},
                                         {0.68, 0.12, "E5"},
                                         {0.80, 0.68, "C6"}}};
    for (const Note& note : kLead) {
        sound.Add(Render(Brass(NoteHz(note.name), note.length)), note.at, 0.6f);
        // The bell doubles the brass an octave up and rings 0.1 s past it. For the last note that
        // means 0.80 + 0.78 = 1.58 s, so Sound::Add drops the final 0.08 s and the closing fade
        // hides the cut.
        sound.Add(Render(Bell(2 * NoteHz(note.name), note.length + 0.1)), note.at, 0.15f);
    }
    constexpr std::array<const char*, 3> kChord{"C5", "E5", "G5"};
    // The pans come out as -0.5, 0 and 0.5, spreading the chord around the centred lead. Its 0.68
    // s matches the final lead note, so they release together.
    for (std::size_t i = 0; i < kChord.size(); ++i)
        sound.Add(Render(Brass(NoteHz(kChord[i]), 0.68)), 0.8, 0.3f, -0.5f + 0.5f * i);
    AddBoom(sound, 0.8, 65, 0.4, 0.5f);
    // High-passed noise stands in for the cymbal. The fixed seed gives the same noise on every
    // run.
    sound.Add(Render(Hiss{.length = 0.65,
                          .hz = {7000},
                          .mode = Svf::Mode::High,
                          .q = 0.7,
                          .seed = 71,
                          .envelope = {.attack = 0.002, .decay = 0.25}}),
              0.8, 0.12f);
    Add(sound, Sparkles{.at = 0.85, .span = 0.5, .count = 6, .gain = 0.15f, .seed = 72});
    // The room goes on before FinishEffect, here and in the other recipes that use one, because
    // its tail must be inside the closing fade and counted in the peak. Anything mixed in later
    // would escape both.
    AddRoom(sound, 0.45, 0.25f);
    FinishEffect(sound, kEffectPeakDb);
    return sound;
}

// The three steps start 0.32 s apart and last 0.3 s, leaving a small gap so each wah is heard as a
// new note. The last runs from 0.96 to 1.48 s, just inside the 1.5 s clip.
Sound StageFail() {
    Sound sound(1, 1.5);
    // Wah, wah, wah, waaah: a muted horn stepping down, its filter opening with every note;
    // the last sags and wavers.
    constexpr std::array<Note, 3> kSteps{{{0, 0.3, "G4"}, {0.32, 0.3, "F#4"}, {0.64, 0.3, "F4"}}};
    // One envelope drives both loudness and filter, which makes the wah. Between 250 and 1800 Hz,
    // halfway up the attack the level is 0.5^1.5, about 0.35, and the cutoff about 500 Hz; the
    // 0.35 sustain brings it back there after the peak.
    const Envelope wah{.attack = 0.09, .attackCurve = 1.5, .decay = 0.12, .sustain = 0.35,
                       .release = 0.06};
    for (const Note& note : kSteps) {
        const double hz = NoteHz(note.name);
        sound.Add(Render(Tone{.length = note.length,
                              .hz = {hz},
                              .wave = Wave::Saw,
                              .darkHz = 250,
                              .brightHz = 1800,
                              .envelope = wah}),
                  note.at, 1);
        // The same note an octave lower and quieter gives the thin horn some body. It shares the
        // envelope so that both swell as one.
        sound.Add(Render(Tone{.length = note.length, .hz = {hz / 2}, .envelope = wah}), note.at,
                  0.4f);
    }
    const double last = NoteHz("E4");
    // The copy keeps the wah's attack, so the last note still opens like the others, but it falls
    // more slowly and to a higher level so that it can be heard sagging.
    Envelope sag = wah;
    sag.decay = 0.3;
    sag.sustain = 0.5;
    sag.release = 0.2;
    // The pitch drops 5 percent, a little under a semitone, over the whole note. The curve of 2
    // squares the progress, so halfway through only a quarter of the drop is done and most of the
    // sag comes late.
    sound.Add(Render(Tone{.length = 0.52,
                          .hz = {last, last * 0.95, 0.52, 2},
                          .wave = Wave::Saw,
                          .vibratoHz = 6,
                          .vibrato = 0.5,
                          .vibratoRamp = 0.15,
                          .darkHz = 250,
                          .brightHz = 1800,
                          .envelope = sag}),
              0.96, 1);
    // 0.475 is half of 0.95, so the lower voice falls by the same ratio and stays an exact octave
    // below the horn.
    sound.Add(
        Render(Tone{.length = 0.52, .hz = {last / 2, last * 0.475, 0.52, 2}, .envelope = sag}),
        0.96, 0.4f);
    AddRoom(sound, 0.3, 0.15f);
    // This recipe finishes at kSoftPeakDb; the others here use kEffectPeakDb.
    FinishEffect(sound, kSoftPeakDb);
    return sound;
}

Sound ShopValue() {
    Sound sound(1, 0.5);
    // Ba-ding: a coin's two notes, rounded off, then a sprinkle of sparkles.
    constexpr std::array<Note, 2> kCoin{{{0, 0.09, "B5"}, {0.07, 0.42, "E6"}}};
    // The second note starts at 0.07 s, before the first ends at 0.09, so the two run into each
    // other. The second ends at 0.49 s, just inside the clip.
    for (const Note& note : kCoin)
        sound.Add(Render(SoftSquare(NoteHz(note.name), note.length)), note.at, 0.35f);
    AddBells(sound, kCoin, 0.8f);
    Add(sound, Sparkles{.at = 0.08, .span = 0.3, .count = 5, .lowHz = 3000, .gain = 0.3f,
                        .seed = 81});
    AddRoom(sound, 0.25, 0.2f);
    FinishEffect(sound, kEffectPeakDb);
    return sound;
}

Sound Ufo() {
    Sound sound(1, 0.6);
    // Two theremin-like voices, wobbling at different rates and slightly apart, with a
    // metallic edge from an uneven FM ratio.
    const Envelope hover{.attack = 0.08, .decay = 0, .release = 0.15};
    // A decay of 0 means no fall at all, so hover rises for 0.08 s, holds full level and fades
    // over the last 0.15 s. The equal fmIndex and fmSustain likewise keep the metallic edge
    // constant.
    sound.Add(Render(Tone{.length = 0.6,
                          .hz = {600, 900},
                          .vibratoHz = 9,
                          .vibrato = 3,
                          .fmRatio = 1.41,
                          .fmIndex = 0.6,
                          .fmSustain = 0.6,
                          .envelope = hover}),
              0, 1);
    // 604 to 906 is the same 1.5 ratio as 600 to 900, so this voice stays about 11 cents sharp of
    // the first through the whole glide.
    sound.Add(Render(Tone{.length = 0.6,
                          .hz = {604, 906},
                          .wave = Wave::Triangle,
                          .vibratoHz = 6.5,
                          .vibrato = 2,
                          .darkHz = 1200,
                          .brightHz = 3000,
                          .envelope = hover}),
              0, 0.5f);
    FinishEffect(sound, kEffectPeakDb);
    return sound;
}

// The pop's sweep has a curve of 0.5, so it plunges first and eases out: a quarter of the way
// through its 0.04 s it is already halfway down in pitch, near 283 Hz, and from 0.04 s it stays at
// 160.
Sound BoxOpen() {
    Sound sound(1, 0.6);
    // The lid pops, then glitter runs up a pentatonic scale over a shimmer of air.
    sound.Add(Render(Tone{.length = 0.1,
                          .hz = {500, 160, 0.04, 0.5},
                          .envelope = {.attack = 0.001, .decay = 0.03}}),
              0, 1);
    // A few milliseconds of low-passed noise at the same instant give the pop its click.
    sound.Add(Render(Hiss{.length = 0.03,
                          .hz = {2500},
                          .mode = Svf::Mode::Low,
                          .seed = 91,
                          .envelope = {.attack = 0.0005, .decay = 0.006}}),
              0, 0.6f);
    constexpr std::array<const char*, 6> kRun{"C6", "D6", "E6", "G6", "A6", "C7"};
    // Bells start 35 ms apart, from 0.06 to 0.235 s, and the last ends at 0.535 s, inside the 0.6
    // s clip. Gain falls from 0.45 to 0.30 so that the higher notes do not stick out.
    for (std::size_t i = 0; i < kRun.size(); ++i)
        sound.Add(Render(Bell(NoteHz(kRun[i]), 0.3)), 0.06 + 0.035 * i, 0.45f - 0.03f * i);
    sound.Add(Render(Hiss{.length = 0.4,
                          .hz = {6000},
                          .mode = Svf::Mode::High,
                          .seed = 92,
                          .envelope = {.attack = 0.05, .decay = 0.12}}),
              0.06, 0.12f);
    Add(sound, Sparkles{.at = 0.25, .span = 0.25, .count = 3, .gain = 0.2f, .seed = 93});
    AddRoom(sound, 0.3, 0.2f);
    FinishEffect(sound, kEffectPeakDb);
    return sound;
}

Sound ItemResult() {
    Sound sound(1, 0.6);
    // Ta-daa: a dominant dyad that resolves onto a ringing C major chord.
    constexpr std::array<Note, 5> kJingle{{{0, 0.12, "G5"},
                                           {0, 0.12, "B5"},
                                           {0.12, 0.46, "C6"},
                                           {0.12, 0.46, "E6"},
                                           {0.12, 0.46, "G6"}}};
    // The notes share just two start times: the dyad at 0, then at 0.12, as it ends, the three
    // chord notes together. Bells carry the sound at three times the squares' gain.
    AddBells(sound, kJingle, 0.6f);
    for (const Note& note : kJingle)
        sound.Add(Render(SoftSquare(NoteHz(note.name), note.length)), note.at, 0.2f);
    Add(sound, Sparkles{.at = 0.15, .span = 0.3, .count = 5, .gain = 0.25f, .seed = 95});
    AddRoom(sound, 0.35, 0.2f);
    FinishEffect(sound, kEffectPeakDb);
    return sound;
}

// Everything after the riser is timed from kReveal, so moving that one value moves the whole
// reveal. The clip stays 2 s long, though, so a later reveal shortens the pad.
Sound GetLegend() {
    Sound sound(2, 2);
    // A riser, an impact, then a wide shimmering C major chord with bells running up over it.
    constexpr double kReveal = 0.72;
    // The attack lasts exactly until kReveal, so the noise peaks on the impact; the extra 0.03 s
    // only leaves room for its quick fall. The 2.5 curve holds it back: halfway there the level is
    // about 0.18.
    sound.Add(Render(Hiss{.length = kReveal + 0.03,
                          .hz = {400, 6000},
                          .q = 1.5,
                          .seed = 97,
                          .envelope = {.attack = kReveal, .attackCurve = 2.5, .decay = 0.02}}),
              0, 0.5f);
    // Attack and release add up to the length, so this two-octave rise falls silent just as the
    // boom lands.
    sound.Add(Render(Tone{.length = kReveal,
                          .hz = {200, 800},
                          .wave = Wave::Triangle,
                          .envelope = {.attack = kReveal - 0.02, .attackCurve = 2, .decay = 0,
                                       .release = 0.02}}),
              0, 0.2f);
    AddBoom(sound, kReveal, 50, 0.8, 0.9f);
    sound.Add(Render(Hiss{.length = 1.2,
                          .hz = {6000},
                          .mode = Svf::Mode::High,
                          .q = 0.7,
                          .seed = 98,
                          .envelope = {.attack = 0.002, .decay = 0.4}}),
              kReveal, 0.15f);

    // Low notes are spaced widely and the D5 adds a ninth for shimmer. The order matters, since
    // the index also sets the pan.
    constexpr std::array<const char*, 7> kChord{"C3", "G3", "C4", "E4", "G4", "D5", "E5"};
    const Envelope pad{.attack = 0.05, .decay = 0.5, .sustain = 0.4, .release = 0.45};
    for (std::size_t i = 0; i < kChord.size(); ++i) {
        // Each note twice, a few cents apart and either side, for a chorus.
        const double hz = NoteHz(kChord[i]);
        // Pan runs from -0.6 for the lowest note through 0 for the E4 to 0.6 for the highest. The
        // 0.3 added either way below reaches 0.9 at most, so Sound::Add never has to clamp it.
        const float pan = 0.6f * (static_cast<float>(i) / (kChord.size() - 1) * 2 - 1);
        for (const double detune : {0.997, 1.003}) {
            // The length fills what is left of the clip, 1.28 s, so the pad's 0.45 s release ends
            // with it.
            sound.Add(Render(Tone{.length = 2 - kReveal,
                                  .hz = {hz * detune},
                                  .wave = Wave::Saw,
                                  .darkHz = 400,
                                  .brightHz = 3000,
                                  .envelope = pad}),
                      kReveal, 0.12f, detune < 1 ? pan - 0.3f : pan + 0.3f);
        }
    }
    constexpr std::array<const char*, 6> kRun{"C6", "E6", "G6", "C7", "E7", "G7"};
    // The bells alternate left and right, 60 ms apart. The last starts at 1.05 s and ends at 1.85
    // s.
    for (std::size_t i = 0; i < kRun.size(); ++i)
        sound.Add(Render(Bell(NoteHz(kRun[i]), 0.8)), kReveal + 0.03 + 0.06 * i, 0.35f,
                  i % 2 ? 0.5f : -0.5f);
    Add(sound, Sparkles{.at = kReveal + 0.1, .span = 1.0, .count = 14, .lowHz = 2500,
                        .highHz = 7000, .gain = 0.2f, .seed = 99});
    AddRoom(sound, 0.6, 0.3f);
    FinishEffect(sound, kEffectPeakDb);
    return sound;
}

// Notes start 55 ms apart but last 100, so each overlaps the next and the run sounds joined. The
// top note ends at 0.54 s, close to the 0.55 s limit.
Sound CardLevelUp() {
    Sound sound(1, 0.55);
    // Up a major arpeggio in soft squares doubled by bells, the top note left to ring, and a
    // rising breath of air underneath.
    constexpr std::array<Note, 5> kArpeggio{{{0.000, 0.10, "C5"},
                                             {0.055, 0.10, "E5"},
                                             {0.110, 0.10, "G5"},
                                             {0.165, 0.10, "C6"},
                                             {0.220, 0.32, "E6"}}};
    for (const Note& note : kArpeggio)
        sound.Add(Render(SoftSquare(NoteHz(note.name), note.length)), note.at, 0.4f);
    AddBells(sound, kArpeggio, 0.5f);
    // The air swells for 0.15 s, peaks just before the C6 and dies away under the top note.
    sound.Add(Render(Hiss{.length = 0.3,
                          .hz = {1000, 5000},
                          .q = 1.2,
                          .seed = 111,
                          .envelope = {.attack = 0.15, .decay = 0.06}}),
              0, 0.15f);
    AddRoom(sound, 0.3, 0.2f);
    FinishEffect(sound, kEffectPeakDb);
    return sound;
}

}  // namespace ww::synth

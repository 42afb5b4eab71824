/*
 * Writes the background tunes as text and plays them on a small synthesised band. Each tune builds
 * a Score on the Track it is given, hands it lines of notes with a pitched instrument and beat
 * patterns with a drum, and ends with the reverb. The instruments turn one note or hit into one or
 * more tones on the Track. Pitched ones share the parameters time, pitch, held length and gain;
 * drums take only time and gain. The table at the end gives each tune its name, length and
 * function, and MusicRecipes exposes it.
 */
#include "content/art/sound_recipes.h"

namespace content {
namespace {

using namespace synth;
using enum Wave;
using enum Filter;

// The band.

void Marimba(Track& t, float at, float hz, float, float gain) {
    // The held length is left unnamed and ignored, as in Glockenspiel and Pluck: a struck bar
    // rings for its own time. The parameter must stay so that Score::Notes can take any pitched
    // instrument. Lines for these three are written without dashes.
    t.Add(at, {.hz = hz, .length = 0.8f, .gain = gain, .decay = 0.17f, .release = 0.1f});
    // The tap of the mallet, two octaves up: 1760 Hz over a note at 440. It is quiet and decays
    // six times faster than the bar itself.
    t.Add(at, {.hz = 4 * hz, .length = 0.15f, .gain = 0.22f * gain, .decay = 0.028f});
}

void Glockenspiel(Track& t, float at, float hz, float, float gain) {
    t.Add(at,
          {.hz = hz, .length = 1.5f, .gain = gain, .decay = 0.36f, .release = 0.3f, .ringRatio = 3.5f, .ring = 0.4f});
}

// Slides up from 3 percent below, about half a semitone, in the first 0.04 seconds, like a breath
// finding its note. The length runs 0.04 past the held time so that joined notes overlap a little.
void Flute(Track& t, float at, float hz, float held, float gain) {
    t.Add(at, {.hz = 0.97f * hz,
               .toHz = hz,
               .slide = 0.04f,
               .length = held + 0.04f,
               .gain = gain,
               .attack = 0.03f,
               .decay = 1.6f,
               .release = 0.09f,
               .ringRatio = 1,
               .ring = 0.5f,
               .vibrato = {5.5f, 0.005f}});
}

// The cutoff falls from five times the pitch to half of it, below the note itself, so the tone
// darkens as a plucked string does. For 220 Hz that is from 1100 to 110.
void Pluck(Track& t, float at, float hz, float, float gain) {
    t.Add(at, {.wave = Saw,
               .hz = hz,
               .length = 0.4f,
               .gain = gain,
               .attack = 0.004f,
               .decay = 0.1f,
               .release = 0.08f,
               .cutoff = 5 * hz,
               .toCutoff = hz / 2});
}

// A ring ratio of 1 keeps the overtones in tune with the note, unlike the uneven 3.5 of the
// glockenspiel, so chords stay clear.
void Piano(Track& t, float at, float hz, float held, float gain) {
    t.Add(at, {.hz = hz,
               .length = held + 0.05f,
               .gain = gain,
               .attack = 0.004f,
               .decay = 0.3f,
               .release = 0.1f,
               .ringRatio = 1,
               .ring = 1.5f});
}

// Two saws 0.3 percent either side of the pitch, 438.7 and 441.3 Hz for 440, beat slowly like two
// players. The filter follows hz and not the detuned pitch, so both are coloured alike. Each has
// 0.6 of the gain, which makes the pair up to 1.2 times as loud as asked.
void Brass(Track& t, float at, float hz, float held, float gain) {
    for (float detune : {0.997f, 1.003f}) {
        t.Add(at, {.wave = Saw,
                   .hz = detune * hz,
                   .length = held,
                   .gain = 0.6f * gain,
                   .attack = 0.018f,
                   .decay = 0.9f,
                   .release = 0.07f,
                   .cutoff = 4.5f * hz,
                   .toCutoff = 2.5f * hz,
                   .vibrato = {5.5f, 0.003f}});
    }
}

// Lasts exactly as long as it is held, and its short release keeps repeated notes apart.
void Reed(Track& t, float at, float hz, float held, float gain) {
    t.Add(at, {.wave = Square,
               .hz = hz,
               .length = held,
               .gain = gain,
               .attack = 0.008f,
               .decay = 0.6f,
               .release = 0.05f,
               .cutoff = 3.5f * hz,
               .toCutoff = 2 * hz,
               .vibrato = {6, 0.004f}});
}

// The half second added to the length matches the attack, so an old chord is still sounding while
// the next one swells. Needs long notes, as attack and release take 1.1 seconds together; the
// shortest chords written for it last half a bar.
void Pad(Track& t, float at, float hz, float held, float gain) {
    t.Add(at, {.wave = Triangle,
               .hz = hz,
               .length = held + 0.5f,
               .gain = gain,
               .attack = 0.5f,
               .release = 0.6f,
               .vibrato = {0.7f, 0.002f}});
}

/// Has overtones enough to be heard on a phone's speaker.
void UprightBass(Track& t, float at, float hz, float held, float gain) {
    t.Add(at, {.hz = hz,
               .length = held + 0.03f,
               .gain = gain,
               .attack = 0.006f,
               .decay = 0.45f,
               .release = 0.06f,
               .ringRatio = 1,
               .ring = 1.7f});
}

// Sounds for only 0.9 of the held time, so that runs on one pitch are heard as separate notes. The
// cutoffs are fixed where those of Brass and Reed follow the pitch, so the bass keeps one
// brightness over its whole range.
void BuzzBass(Track& t, float at, float hz, float held, float gain) {
    t.Add(at, {.wave = Saw,
               .hz = hz,
               .length = 0.9f * held,
               .gain = gain,
               .attack = 0.004f,
               .release = 0.04f,
               .cutoff = 1000,
               .toCutoff = 260,
               .resonance = 1.3f});
}

// The quick fall from 150 to 50 Hz is the beat of the drum. Tom below does the same higher and at
// half the speed.
void Kick(Track& t, float at, float gain) {
    t.Add(at, {.hz = 150, .toHz = 50, .slide = 0.06f, .length = 0.3f, .gain = gain, .decay = 0.07f});
}

void Tom(Track& t, float at, float gain) {
    t.Add(at, {.hz = 190, .toHz = 110, .slide = 0.12f, .length = 0.4f, .gain = gain, .decay = 0.09f});
}

// Noise for the wires and a short falling tone for the skin. The two gains are set against each
// other, 1.4 to 0.5, so scale the argument and not one layer to change the volume.
void Snare(Track& t, float at, float gain) {
    t.Add(at,
          {.wave = Noise, .length = 0.22f, .gain = 1.4f * gain, .decay = 0.045f, .filter = BandPass, .cutoff = 2600});
    t.Add(at, {.hz = 230, .toHz = 170, .length = 0.12f, .gain = 0.5f * gain, .decay = 0.03f});
}

void Hat(Track& t, float at, float gain) {
    t.Add(at, {.wave = Noise, .length = 0.09f, .gain = gain, .decay = 0.018f, .filter = BandPass, .cutoff = 8000});
}

// Too short to carry a tune, so the pitch is fixed and it is written as a beat, not as notes.
void WoodBlock(Track& t, float at, float gain) {
    t.Add(at, {.hz = 880, .length = 0.1f, .gain = gain, .decay = 0.016f, .ringRatio = 2.3f, .ring = 1});
}

// The tunes.

constexpr float kPrisonTempo = 108;
// Each tempo is read twice, by the tune's Score and by Score::Seconds in the table below. Changing
// the constant keeps the playing and the recipe's length in step.
constexpr float kCaveTempo = 96;
constexpr float kTrainingTempo = 126;
constexpr float kSlapTempo = 116;
constexpr float kSlapFinalTempo = 140;

/// The day: an easy shuffle in F. The marimba has the first half and the flute answers.
void Prison(Track& t) {
    // In the note lines a bar has 8 steps and in the beat patterns 16. Neighbouring string
    // literals join without a space, so the bar line closing a row also parts its last note from
    // the first of the next.
    Score score(t, kPrisonTempo, 0.28f);
    score.Notes(Marimba, 0.5f,
                "A4 C5 . D5 F5 . D5 C5 | D5 . A4 . . F4 G4 A4 | Bb4 D5 . F5 G5 . F5 D5 | E5 . C5 . . G4 A4 Bb4 |"
                "A4 C5 . D5 F5 . G5 A5 | F#5 . D5 . . A4 C5 D5 | Bb4 . D5 G5 E5 . C5 E5 | F5 . . . . . . . |"
                ". . . . . . . . | . . . . . . F4 G4 | . . . . . . . . | . . . . . D4 F#4 A4 |"
                ". . . . . . . . | . . . . . . . . | . . . . . . . . | . . . . C5 Bb4 G4 G#4 |");
    // Silent until the last three steps of bar 8, which lead into its half. The marimba returns
    // the favour in bar 16, where its C5 Bb4 G4 G#4 climbs back to the A4 that opens the tune.
    score.Notes(Flute, 0.26f,
                ". . . . . . . . | . . . . . . . . | . . . . . . . . | . . . . . . . . |"
                ". . . . . . . . | . . . . . . . . | . . . . . . . . | . . . . . C5 D5 E5 |"
                "F5 - - D5 F5 G5 - F5 | G#5 - F5 D5 - - . . | A5 - - F5 C5 - F5 A5 | F#5 - - - . . . . |"
                "G5 - - A5 Bb5 - G5 D5 | E5 - G5 E5 C5 - D5 E5 | F5 - A5 F5 D5 - F5 D5 | C5 - - - . . . . |");
    // Plus signs stack the notes of a chord. The chords mostly fall on the third and sixth steps,
    // between the notes of the bass.
    score.Notes(Piano, 0.09f,
                ". . A3+C4+F4 . . A3+C4+F4 . . | . . A3+D4+F4 . . A3+D4+F4 . . |"
                ". . Bb3+D4+G4 . . Bb3+D4+G4 . . | . . Bb3+C4+E4 . . Bb3+C4+E4 . . |"
                ". . A3+C4+F4 . . A3+C4+F4 . . | . . A3+C4+F#4 . . A3+C4+F#4 . . |"
                ". . Bb3+D4+G4 . . . Bb3+C4+E4 . | . . A3+C4+F4 . A3+C4+F4 - . . |"
                ". . Bb3+D4+F4 . . Bb3+D4+F4 . . | . . B3+D4+F4 . . B3+D4+F4 . . |"
                ". . A3+C4+F4 . . A3+C4+F4 . . | . . A3+C4+F#4 . . A3+C4+F#4 . . |"
                ". . Bb3+D4+G4 . . Bb3+D4+G4 . . | . . Bb3+C4+E4 . . Bb3+C4+E4 . . |"
                ". . A3+C4+F4 . . . A3+D4+F4 . | . . Bb3+C4+E4 . Bb3+C4+E4 - . . |");
    score.Notes(UprightBass, 0.36f,
                "F2 - . . C3 - . E2 | D2 - . . A2 - . F2 | G2 - . . D3 - . B2 | C3 - G2 - C2 - E2 - |"
                "F2 - . . C3 - . Eb2 | D2 - . . A2 - F#2 - | G2 - Bb2 - C3 - E2 - | F2 - C2 - F2 - A2 - |"
                "Bb2 - . . F2 - Bb2 - | B2 - . . F2 - B2 - | C3 - . . A2 - F2 - | D2 - . . A2 - F#2 - |"
                "G2 - . . D3 - Bb2 - | C3 - . . G2 - E2 - | F2 - A2 - D2 - D3 - | C3 - G2 - C2 - E2 - |");
    // The patterns are two, four and one bars long, all of which divide the sixteen bars of the
    // tune. A length of three would not come out even at the end.
    score.Beat(Kick, 0.42f, "x.......x.......|x.......x.....o.|");
    score.Beat(Snare, 0.17f, "....x.......x...|....x.......x...|....x.......x...|....x.....o.x.o.|");
    score.Beat(Hat, 0.14f, "x...x.o.x...x.o.|");
    t.Reverb(0.22f, 0.5f);
}

/// The night: tiptoeing strings in D minor, with drops of glockenspiel in a large cave.
void Cave(Track& t) {
    Score score(t, kCaveTempo, 0.12f);
    // Leads for eight bars and then thins to two notes a bar while the glockenspiel takes over.
    // The closing A3 B3 C#4 leads up to the D4 of the first bar, for when the tune starts again.
    score.Notes(Pluck, 0.5f,
                "D4 . F4 . A4 G#4 A4 . | . F4 . D4 E4 . A3 . | D4 . F4 . Bb4 A4 Bb4 . | . G4 . E4 C#4 . A3 . |"
                "D4 . F4 . A4 G#4 A4 . | . D5 . A4 F4 . D4 . | G4 . Bb4 G4 E4 . A4 C#4 | D4 . . . . . . . |"
                ". . Bb3 . . D4 . . | . . A3 . . D4 . . | . . Bb3 . . D4 . . | . . A3 . . C#4 . . |"
                ". . Bb3 . . D4 . . | . . A3 . . D4 . . | . . Bb3 . . E4 . . | . . A3 . . A3 B3 C#4 |");
    score.Notes(Glockenspiel, 0.2f,
                ". . . . . . . . | . . . . . . . A5 | . . . . . . . . | . . . . . . . E6 |"
                ". . . . . . . . | . . . . . . . F6 | . . . . . . . . | . . D6 . A5 . F5 . |"
                "G5 . . Bb5 D6 . . . | F6 . E6 D6 A5 . . . | Bb5 . . D6 F6 . D6 . | E6 . . . C#6 . . . |"
                "D6 . . Bb5 G5 . Bb5 . | A5 . . F5 D5 . F5 . | G5 . Bb5 . E6 . D6 . | C#6 . . . . . . . |");
    // The rows hold different numbers of bars, 4, 3, 3, 3 and 3, so count bar lines and not rows
    // when changing a chord; they have to come to sixteen.
    score.Notes(Pad, 0.05f,
                "F3+A3+D4 - - - - - - - | - - - - - - - - | F3+Bb3+D4 - - - - - - - | E3+A3+C#4 - - - - - - - |"
                "F3+A3+D4 - - - - - - - | - - - - - - - - | G3+Bb3+D4 - - - E3+A3+C#4 - - - |"
                "F3+A3+D4 - - - - - - - | G3+Bb3+D4 - - - - - - - | F3+A3+D4 - - - - - - - |"
                "F3+Bb3+D4 - - - - - - - | E3+A3+C#4 - - - - - - - | G3+Bb3+D4 - - - - - - - |"
                "F3+A3+D4 - - - - - - - | G3+Bb3+E4 - - - - - - - | E3+A3+C#4 - - - - - - - |");
    score.Notes(UprightBass, 0.36f,
                "D2 . . . A2 . . . | D2 . . . A2 . . A2 | Bb2 . . . F2 . . . | A2 . . . E2 . . C#2 |"
                "D2 . . . A2 . . . | D2 . . . F2 . . . | G2 . . . A2 . . . | D2 . . . D2 . F2 . |"
                "G2 - . . D2 . . . | D2 - . . A2 . . . | Bb2 - . . F2 . . . | A2 - . . E2 . . . |"
                "G2 - . . D2 . . . | D2 - . . F2 . . . | E2 - . . G2 . . . | A2 - . . A2 . . . |");
    score.Beat(Kick, 0.34f, "x..o....x.......|");
    score.Beat(WoodBlock, 0.1f, "....x.......x...|....x.......x.o.|");
    score.Beat(Hat, 0.08f, "..x...x...x...xo|");
    t.Reverb(0.4f, 0.85f);
}

/// The gym: a driving four-on-the-floor in A minor.
void Training(Track& t) {
    Score score(t, kTrainingTempo);
    score.Notes(Reed, 0.19f,
                "E5 - . E5 . D5 C5 D5 | C5 - . A4 - . . C5 | E5 - . E5 . G5 E5 C5 | D5 - - B4 - . . . |"
                "E5 - . E5 . D5 C5 D5 | C5 - . F5 - . A5 - | G5 - . D5 . G5 A5 B5 | G#5 - - E5 - . . . |"
                "A5 - - - E5 - A5 B5 | C6 - - A5 - - F5 - | G5 - - - E5 - G5 A5 | B5 - - G5 - - D5 - |"
                "C6 - B5 A5 - E5 - A5 | A5 - G5 F5 - C5 - F5 | D5 - G5 - B5 - G5 - | E5 - - - G#4 - B4 - |");
    // The chords stand on the even steps and the kick on the odd ones, which gives the tune its
    // bounce. This line and the bass are eight bars long under a lead of sixteen. Their eighth
    // bar, on E with a G#, pulls back to A minor, and the lead has a G# in its bars 8 and 16 to
    // match.
    score.Notes(Pluck, 0.14f,
                ". A3+C4+E4 . A3+C4+E4 . A3+C4+E4 . A3+C4+E4 | . A3+C4+F4 . A3+C4+F4 . A3+C4+F4 . A3+C4+F4 |"
                ". G3+C4+E4 . G3+C4+E4 . G3+C4+E4 . G3+C4+E4 | . G3+B3+D4 . G3+B3+D4 . G3+B3+D4 . G3+B3+D4 |"
                ". A3+C4+E4 . A3+C4+E4 . A3+C4+E4 . A3+C4+E4 | . A3+C4+F4 . A3+C4+F4 . A3+C4+F4 . A3+C4+F4 |"
                ". G3+B3+D4 . G3+B3+D4 . G3+B3+D4 . G3+B3+D4 | . G#3+B3+E4 . G#3+B3+E4 . G#3+B3+E4 . G#3+B3+E4 |");
    score.Notes(
        BuzzBass, 0.3f,
        "A2 A2 A3 A2 A2 A3 A2 G2 | F2 F2 F3 F2 F2 F3 F2 G2 | C2 C2 C3 C2 C2 C3 C2 E2 | G2 G2 G3 G2 G2 G3 G2 B2 |"
        "A2 A2 A3 A2 A2 A3 A2 G2 | F2 F2 F3 F2 F2 F3 F2 F2 | G2 G2 G3 G2 G2 G3 G2 F2 | E2 E2 E3 E2 E2 E3 E2 G#2 |");
    score.Beat(Kick, 0.55f, "x...x...x...x...|");
    score.Beat(Snare, 0.24f, "....x.......x...|....x.......x...|....x.......x...|....x.....o.xoxx|");
    score.Beat(Hat, 0.17f, "o.x.o.x.o.x.o.xo|");
    t.Reverb(0.18f, 0.45f);
}

/// The slap ring: a swaggering brass funk in E minor.
void SlapRing(Track& t) {
    Score score(t, kSlapTempo, 0.1f);
    // Eight bars, as are the piano and the bass, and the table asks for eight. The last bar is a B
    // major chord with D#, which leads back to the opening E minor.
    score.Notes(Brass, 0.3f,
                "B4 . B4 D5 . E5 - . | . G5 E5 D5 E5 - . . | C#5 . C#5 E5 . G5 - . | . A5 G5 E5 D5 B4 - . |"
                "B4 . B4 D5 . E5 - . | . G5 E5 G5 B5 - - . | C6 - G5 E5 . G5 A5 - | B5 - F#5 D#5 B4 - . . |");
    score.Notes(Piano, 0.1f,
                ". G3+B3+D4 . . G3+B3+D4 . . . | . G3+B3+D4 . . . . G3+B3+E4 G3+B3+E4 |"
                ". G3+C#4+E4 . . G3+C#4+E4 . . . | . G3+B3+D4 . . . . . G3+B3+D4 |"
                ". G3+B3+D4 . . G3+B3+D4 . . . | . G3+B3+D4 . . . . G3+B3+E4 G3+B3+E4 |"
                ". G3+C4+E4 . . G3+C4+E4 . . . | . A3+B3+D#4 . . A3+B3+D#4 . A3+B3+D#4 . |");
    score.Notes(BuzzBass, 0.36f,
                "E2 - . E3 . D3 B2 . | E2 - . G2 . A2 Bb2 B2 | A2 - . A3 . G3 E3 . | E2 - . E2 . G2 D2 D#2 |"
                "E2 - . E3 . D3 B2 . | E2 - . G2 . A2 Bb2 B2 | C3 - . C3 . G2 C3 . | B2 - . B2 . A2 G2 F#2 |");
    score.Beat(Kick, 0.55f, "x.....x...x.....|x.....x..ox.....|");
    score.Beat(Snare, 0.27f, "....x..o....x...|....x.......x..o|");
    score.Beat(Hat, 0.15f, "x.o.x.o.x.o.x.oo|");
    t.Reverb(0.2f, 0.55f);
}

/// The slap ring's top leagues: a gallop in C minor over toms.
void SlapFinal(Track& t) {
    Score score(t, kSlapFinalTempo);
    score.Notes(Brass, 0.3f,
                "C5 - - G4 C5 - Eb5 - | D5 - C5 D5 G4 - - . | C5 - - Ab4 C5 - Eb5 - | F5 - Eb5 F5 D5 - - . |"
                "G5 - - Eb5 C5 - G5 - | Ab5 - - F5 C5 - Ab5 - | G5 - Eb5 C5 Ab4 - C5 Eb5 | D5 - - - B4 - G4 - |");
    // Has a note on every step. A step lasts about 0.21 seconds at this tempo and a marimba tone
    // 0.8, so nearly four notes ring together and make the harmony without a chord line.
    score.Notes(Marimba, 0.16f,
                "C4 G4 Eb4 G4 C4 G4 Eb4 G4 | C4 G4 Eb4 G4 C4 G4 Eb4 G4 | C4 Ab4 Eb4 Ab4 C4 Ab4 Eb4 Ab4 |"
                "D4 Bb4 F4 Bb4 D4 Bb4 F4 Bb4 | C4 G4 Eb4 G4 C4 G4 Eb4 G4 | C4 Ab4 F4 Ab4 C4 Ab4 F4 Ab4 |"
                "C4 Ab4 Eb4 Ab4 C4 Ab4 Eb4 Ab4 | B3 G4 D4 G4 B3 G4 D4 F4 |");
    score.Notes(
        BuzzBass, 0.34f,
        "C2 - C2 C3 C2 - C2 G2 | C2 - C2 C3 C2 - Eb2 G2 | Ab2 - Ab2 Eb2 Ab2 - Ab2 Ab2 | Bb2 - Bb2 F2 Bb2 - F2 D2 |"
        "C2 - C2 C3 C2 - C2 Eb2 | F2 - F2 C3 F2 - F2 G2 | Ab2 - Ab2 Eb2 Ab2 - Ab2 Ab2 | G2 - G2 D2 G2 F2 Eb2 D2 |");
    score.Beat(Kick, 0.5f, "x.....x.x.......|");
    // The toms answer the kick, and the second bar fills up towards its end to drive into the next
    // pair.
    score.Beat(Tom, 0.3f, "..o.......o...xo|..o.......xoxoxx|");
    score.Beat(Snare, 0.25f, "....x.......x...|");
    score.Beat(Hat, 0.13f, "x.o.x.o.x.o.x.o.|");
    t.Reverb(0.25f, 0.6f);
}

// The first argument of Seconds is the number of bars and must match the longest lines of the
// tune. Sixteen bars of four beats at 108 a minute are about 35.6 seconds; eight at 140 are about
// 13.7.
constexpr SoundRecipe kMusic[] = {
    {"prison", Score::Seconds(16, kPrisonTempo), 0.35f, Prison},
    {"cave", Score::Seconds(16, kCaveTempo), 0.35f, Cave},
    {"training_music", Score::Seconds(16, kTrainingTempo), 0.32f, Training},
    {"slap_music", Score::Seconds(8, kSlapTempo), 0.32f, SlapRing},
    {"slap_final_music", Score::Seconds(8, kSlapFinalTempo), 0.32f, SlapFinal},
};

}  // namespace

std::span<const SoundRecipe> MusicRecipes() { return kMusic; }

}  // namespace content

/*
 * Builds the short sound effects and the steady machine sounds out of synthesised tones. The small
 * helpers return one Tone, which is only a set of values until Add, Scatter or Drone puts it on a
 * Track. Larger helpers such as Punch write several layers straight to the Track they are handed.
 * Two constant tables then pair a name and a length in seconds with a function that fills the
 * Track, and the two functions at the end hand those tables out as spans. Times passed to a Track
 * are in seconds from the start of the sound.
 */
#include <initializer_list>

#include "content/art/sound_recipes.h"

namespace content {
namespace {

using namespace synth;
using enum Wave;
using enum Filter;

// The layers that effects are built from.

Tone Bell(float hz, float decay, float gain = 1.0f) {
    // The length is tied to the decay at six to one, so one number sets how long a bell rings: a
    // decay of 0.1 gives 0.6 seconds. Designated initialisers have to keep the order in which Tone
    // declares its fields, and a field left out takes Tone's default.
    return {.hz = hz, .length = 6 * decay, .gain = gain, .decay = decay, .ringRatio = 3.5f, .ring = 0.7f};
}

// Differs from Bell only in its two ring values. The lower, uneven ratio and the stronger ring
// make it harsh metal instead of a clear note.
Tone Clank(float hz, float decay, float gain = 1.0f) {
    return {.hz = hz, .length = 6 * decay, .gain = gain, .decay = decay, .ringRatio = 1.41f, .ring = 2.2f};
}

// The only struck tone here with a fixed length, so pitch and gain are all a caller can vary. Its
// 0.12 seconds set a floor for recipes that use it: "click" starts its second knock at 0.035 and
// so needs 0.155 to finish it.
Tone Knock(float hz, float gain = 1.0f) {
    return {.hz = hz, .length = 0.12f, .gain = gain, .attack = 0.001f, .decay = 0.018f, .ringRatio = 2.3f, .ring = 1};
}

/// A sine that slides: downwards it is the weight of a blow, upwards a bubble.
Tone Blip(float hz, float toHz, float decay, float gain = 1.0f) {
    // The slide takes 1.5 decays of a length of 6, so the pitch arrives after a quarter of the
    // tone and the rest rings at toHz. With a decay of 0.04 that is 0.06 of 0.24 seconds.
    return {.hz = hz, .toHz = toHz, .slide = 1.5f * decay, .length = 6 * decay, .gain = gain, .decay = decay};
}

/// A burst of noise around a pitch: grit, cloth, skin.
Tone Puff(float hz, float decay, float gain = 1.0f) {
    // Noise has no pitch of its own, so the hz argument goes to the filter's cutoff and the band
    // around it is what the ear takes for pitch.
    return {.wave = Noise, .length = 6 * decay, .gain = gain, .decay = decay, .filter = BandPass, .cutoff = hz};
}

// Noise whose cutoff falls to a fifth while it dies away, as from 3000 to 600, so the bright crack
// goes first and the low part lingers. The length is five decays here, not six. No filter is
// named, so it depends on Tone's default one.
Tone Rumble(float hz, float decay, float gain = 1.0f) {
    return {.wave = Noise, .length = 5 * decay, .gain = gain, .decay = decay, .cutoff = hz, .toCutoff = hz / 5};
}

// Swells and fades with nothing steady between: attack and release are 0.45 and 0.55 of the length
// and add up to exactly the whole. Change one and the other has to follow. The loudest moment
// therefore comes just before the middle, which matters when lining it up with a hit.
Tone Whoosh(float hz, float toHz, float length, float gain = 1.0f) {
    return {.wave = Noise,
            .length = length,
            .gain = gain,
            .attack = 0.45f * length,
            .release = 0.55f * length,
            .filter = BandPass,
            .cutoff = hz,
            .toCutoff = toHz,
            .resonance = 1.6f};
}

// Both cutoffs are multiples of the pitch, so low and high horns keep the same colour. The attack
// is fixed but the release is 0.4 of the length, so short notes still have a body: at 0.12 seconds
// the release takes 0.048.
Tone Horn(float hz, float length, float gain = 1.0f) {
    return {.wave = Saw,
            .hz = hz,
            .length = length,
            .gain = gain,
            .attack = 0.015f,
            .release = 0.4f * length,
            .cutoff = 5 * hz,
            .toCutoff = 2 * hz,
            .vibrato = {6, 0.005f}};
}

// Sets no length because it is meant for Track::Drone, as is Motor below. For Add, a tone with a
// length of its own such as Puff or Whoosh is the one to use.
Tone Hiss(float hz, float gain, Wobble tremolo = {}) {
    return {.wave = Noise, .gain = gain, .filter = BandPass, .cutoff = hz, .tremolo = tremolo};
}

// The cutoff is a plain frequency, not a multiple of hz, so changing a motor's pitch leaves its
// brightness where it was.
Tone Motor(float hz, float cutoff, float gain, Wobble tremolo = {}) {
    return {.wave = Saw, .hz = hz, .gain = gain, .cutoff = cutoff, .resonance = 1.4f, .tremolo = tremolo};
}

// Plays the notes one after another, the last starting at the given time plus the gap times one
// less than their number. Four notes from 0 with a gap of 0.11 start at 0, 0.11, 0.22 and 0.33. A
// gap of 0 would make a chord; the recipes that pass 0 have a single note.
void Chime(Track& t, float at, float gap, float decay, std::initializer_list<const char*> notes) {
    for (const char* note : notes) {
        t.Add(at, Bell(NoteHz(note), decay, 0.6f));
        // Half the frequency is an octave down. This quiet tone puts some body under the thin
        // bell.
        t.Add(at, Blip(NoteHz(note) / 2, 0, decay, 0.25f));
        // The time is a by-value parameter, so moving it along here does not touch the caller's.
        at += gap;
    }
}

// Starts the whole chord at once, unlike Chime, so a melody takes one call for each step with the
// times written out by the caller.
void Fanfare(Track& t, float at, float length, std::initializer_list<const char*> chord) {
    for (const char* note : chord) {
        t.Add(at, Horn(NoteHz(note), length, 0.3f));
        // A second horn 0.4 percent sharp drifts against the first, about 1.8 times a second on a
        // 440 Hz note, which makes one horn sound like a section. It doubles the tones: a chord of
        // four notes adds eight.
        t.Add(at, Horn(NoteHz(note) * 1.004f, length, 0.2f));
    }
}

/// A cartoon voice: a sliding buzz through the two resonances of a vowel.
void Voice(Track& t, float at, float hz, float toHz, float length, float mouth, float tongue) {
    // The same buzz is added twice, through a narrow band at each resonance. The lower one, mouth,
    // is twice as loud. The comparison of floats below is exact because the loop copies the
    // arguments unchanged; equal arguments would give both layers full gain.
    for (float resonance : {mouth, tongue}) {
        t.Add(at, {.wave = Saw,
                   .hz = hz,
                   .toHz = toHz,
                   .length = length,
                   .gain = resonance == mouth ? 1.0f : 0.5f,
                   .attack = 0.025f,
                   .release = 0.5f * length,
                   .filter = BandPass,
                   .cutoff = resonance,
                   .resonance = 5,
                   .vibrato = {7, 0.02f}});
    }
    // A little breath at the upper resonance. Start and end pitch are the same, so it swells
    // without sweeping.
    t.Add(at, Whoosh(tongue, tongue, length, 0.08f));
}

// Effects that come in several sizes.

void Punch(Track& t, float hz, float smack) {
    // The layers scale from the one pitch: at 210 Hz the thud drops to 70 and the knock below sits
    // at 462. The smack is chosen apart from it, so numbered variants can differ in weight and in
    // skin.
    t.Add(0, Blip(hz, hz / 3, 0.05f, 0.6f));
    t.Add(0, Puff(smack, 0.018f, 1.6f));
    // Starts 4 milliseconds late so the smack is heard first and the low noise follows as its
    // body.
    t.Add(0.004f, Rumble(1100, 0.04f, 1.4f));
    t.Add(0, Knock(2.2f * hz, 0.4f));
    t.Reverb(0.12f, 0.2f);
}

// Weight runs from 0 to 1 and changes several layers together. At 0 the low tone falls from 330 to
// 130 Hz with a decay of 0.025 and a gain of 0.5; at 1 it falls to 60 with 0.085 and 0.9. Well
// above 1 the target pitch 130 - 70 * weight would reach zero, at about 1.86. A heavier slap also
// rings longer, so its recipe needs a longer time.
void Slap(Track& t, float weight) {
    t.Add(0, Puff(2600, 0.016f, 2));
    t.Add(0.008f, Puff(1300, 0.02f + 0.02f * weight, 1.8f));
    t.Add(0, Blip(330, 130 - 70 * weight, 0.025f + 0.06f * weight, 0.5f + 0.4f * weight));
    t.Reverb(0.2f + 0.2f * weight, 0.3f + 0.3f * weight);
}

// Only the metal clank follows hz. The thud, the grit and the four late crumbs stay the same, so
// the variants sound like one tool on one kind of ground.
void PickHit(Track& t, float hz) {
    t.Add(0, Clank(hz, 0.03f, 0.4f));
    t.Add(0, Blip(210, 80, 0.035f, 0.45f));
    t.Add(0, Puff(1700, 0.022f, 1.3f));
    t.Scatter(0.04f, 0.14f, 4, Puff(2800, 0.006f, 0.5f));
    t.Reverb(0.15f, 0.3f);
}

/// A pick biting into stone in a cave.
void RockHit(Track& t, float hz, float grit) {
    t.Add(0, Knock(hz, 0.8f));
    t.Add(0, Blip(180, 70, 0.04f, 0.5f));
    t.Add(0, Puff(grit, 0.03f, 1.6f));
    // The chips are the same knock half as high again, 930 Hz for a hit at 620, so they seem
    // smaller pieces of the same stone.
    t.Scatter(0.03f, 0.18f, 5, Knock(1.5f * hz, 0.35f));
    t.Reverb(0.22f, 0.6f);
}

// Has neither a ringing layer nor reverb, which keeps it dull beside PickHit. The falling crumbs
// sit an octave above the main grit.
void SoilHit(Track& t, float grit) {
    t.Add(0, Blip(190, 75, 0.035f, 0.45f));
    t.Add(0, Puff(grit, 0.04f, 1.8f));
    t.Scatter(0.03f, 0.15f, 6, Puff(2 * grit, 0.007f, 0.5f));
}

// The blow is the same for whatever breaks; the material comes from the debris tone alone,
// scattered 14 times. Give the debris a low gain if it rings, since the pieces overlap:
// metal_burst passes 0.3 where the noise of block_burst passes 1.1.
void Burst(Track& t, const Tone& debris) {
    t.Add(0, Blip(170, 50, 0.08f, 0.4f));
    t.Add(0, Rumble(2400, 0.1f, 1.5f));
    t.Scatter(0.03f, 0.42f, 14, debris);
    t.Reverb(0.2f, 0.4f);
}

// The heel lands first and the scrape follows 6 milliseconds later, at seven times the pitch: 1190
// Hz for a step at 170.
void Footstep(Track& t, float hz) {
    t.Add(0, Blip(hz, hz / 2, 0.018f, 0.4f));
    t.Add(0.006f, Puff(7 * hz, 0.014f, 0.8f));
}

// Two close pitches, 130 Hz apart, beat against each other for the shrill edge. Each starts a
// tenth low and slides up within 0.04 seconds. Vibrato and tremolo share the value 31 so that
// pitch and loudness flutter together.
void Whistle(Track& t, float at, float length) {
    for (float hz : {2100.0f, 2230.0f}) {
        t.Add(at, {.hz = 0.9f * hz,
                   .toHz = hz,
                   .slide = 0.04f,
                   .length = length,
                   .gain = 0.4f,
                   .attack = 0.015f,
                   .release = 0.05f,
                   .vibrato = {31, 0.03f},
                   .tremolo = {31, 0.35f}});
    }
    t.Add(at, Whoosh(2400, 2600, length, 0.25f));
}

// clang-format off
constexpr SoundRecipe kEffects[] = {
    // Menus and rewards.
    {"button", 0.16f, 0.5f, [](Track& t) {
        t.Add(0, Blip(420, 700, 0.025f));
        t.Add(0, Knock(1050, 0.35f));
    }},
    {"click", 0.12f, 0.45f, [](Track& t) {
        t.Add(0, Knock(900));
        t.Add(0.035f, Knock(1350, 0.6f));
    }},
    {"finger_click", 0.25f, 0.55f, [](Track& t) {
        t.Add(0, Puff(2300, 0.009f, 2.5f));
        t.Add(0, Knock(1500, 0.5f));
        t.Reverb(0.3f, 0.3f);
    }},
    {"pop", 0.2f, 0.55f, [](Track& t) {
        t.Add(0, Blip(280, 950, 0.03f));
        t.Add(0, Puff(1800, 0.005f, 0.6f));
    }},
    {"popup", 0.7f, 0.5f, [](Track& t) {
        t.Add(0, Blip(260, 620, 0.05f, 0.7f));
        Chime(t, 0.05f, 0.08f, 0.1f, {"G5", "D6"});
        t.Reverb(0.2f, 0.4f);
    }},
    {"camera", 0.5f, 0.25f, [](Track& t) {
        t.Add(0, Whoosh(350, 1700, 0.42f));
        t.Add(0.05f, Whoosh(200, 500, 0.4f, 0.8f));
    }},
    {"stack", 0.14f, 0.35f, [](Track& t) {
        t.Add(0, Blip(480, 760, 0.02f));
        t.Add(0, Puff(1400, 0.01f, 0.5f));
    }},
    {"deny", 0.4f, 0.4f, [](Track& t) {
        t.Add(0, Horn(NoteHz("Eb3"), 0.12f));
        // A falling minor third, starting 0.01 seconds after the first horn has ended so that the
        // two stay separate.
        t.Add(0.13f, Horn(NoteHz("C3"), 0.22f));
    }},
    {"money", 0.7f, 0.45f, [](Track& t) {
        t.Add(0, Puff(3200, 0.015f, 0.7f));
        t.Add(0, Knock(520, 0.5f));
        Chime(t, 0.03f, 0.065f, 0.1f, {"G6", "C7"});
        t.Reverb(0.15f, 0.3f);
    }},
    {"money_collect", 0.95f, 0.5f, [](Track& t) {
        t.Scatter(0, 0.35f, 9, Puff(3000, 0.012f, 0.7f));
        // Six notes 0.055 apart put the last at 0.295, inside the 0.35 seconds of rustle above.
        Chime(t, 0.02f, 0.055f, 0.09f, {"C6", "D6", "E6", "G6", "A6", "C7"});
        t.Reverb(0.2f, 0.4f);
    }},
    {"gold", 0.65f, 0.4f, [](Track& t) {
        t.Add(0, Clank(1320, 0.02f, 0.3f));
        Chime(t, 0, 0.05f, 0.09f, {"E6", "A6"});
        t.Scatter(0.08f, 0.2f, 3, Bell(3500, 0.03f, 0.12f));
        t.Reverb(0.2f, 0.4f);
    }},
    {"gem", 1.1f, 0.45f, [](Track& t) {
        Chime(t, 0, 0.06f, 0.16f, {"D6", "F#6", "A6", "C#7", "E7"});
        t.Reverb(0.4f, 0.7f);
    }},
    {"key", 0.5f, 0.45f, [](Track& t) {
        t.Scatter(0, 0.2f, 6, Clank(2300, 0.035f, 0.5f));
        Chime(t, 0.1f, 0, 0.07f, {"A6"});
    }},
    {"upgrade", 0.9f, 0.5f, [](Track& t) {
        t.Add(0, Whoosh(500, 3000, 0.25f, 0.6f));
        Chime(t, 0.03f, 0.07f, 0.12f, {"C5", "G5", "C6", "E6"});
        t.Reverb(0.25f, 0.5f);
    }},
    {"unlock", 1.1f, 0.55f, [](Track& t) {
        t.Add(0, Blip(120, 380, 0.07f));
        t.Add(0, Rumble(1800, 0.06f, 0.8f));
        Chime(t, 0.1f, 0.06f, 0.15f, {"F5", "A5", "C6", "F6"});
        t.Reverb(0.3f, 0.5f);
    }},
    {"quest_complete", 1.3f, 0.55f, [](Track& t) {
        Chime(t, 0, 0.11f, 0.14f, {"G5", "E5", "A5", "B5"});
        // Starts after the fourth note at 0.33 has had room. The gap of 0.012 is too short to be
        // heard as a melody, so the three notes make a strummed final chord.
        Chime(t, 0.48f, 0.012f, 0.2f, {"E5", "G5", "C6"});
        t.Reverb(0.3f, 0.6f);
    }},
    {"level_up", 1.5f, 0.55f, [](Track& t) {
        Fanfare(t, 0, 0.14f, {"F4", "A4"});
        Fanfare(t, 0.14f, 0.14f, {"G4", "B4"});
        // The two short chords fill the time up to 0.28. The last chord waits until 0.3, and the
        // chime below starts with it, so both times have to move together.
        Fanfare(t, 0.3f, 0.7f, {"C4", "G4", "C5", "E5"});
        Chime(t, 0.3f, 0.07f, 0.12f, {"C6", "E6", "G6", "C7"});
        t.Reverb(0.3f, 0.6f);
    }},
    {"logo", 1.6f, 0.5f, [](Track& t) {
        // The sweep lasts until 0.35 and the first note enters at 0.25, so the rush of air runs
        // into the melody.
        t.Add(0, Whoosh(300, 2200, 0.35f, 0.7f));
        Chime(t, 0.25f, 0.12f, 0.24f, {"D5", "A5", "G5", "D6"});
        t.Reverb(0.35f, 0.7f);
    }},

    // Fights.
    {"fight_start", 1.5f, 0.5f, [](Track& t) {
        for (float at : {0.0f, 0.2f}) {
            t.Add(at, Clank(880, 0.22f, 0.5f));
            t.Add(at, Bell(1180, 0.26f, 0.6f));
            t.Add(at, Puff(3000, 0.006f));
        }
        t.Reverb(0.3f, 0.6f);
    }},
    {"fight_win", 1.7f, 0.6f, [](Track& t) {
        Fanfare(t, 0, 0.13f, {"D4", "G4"});
        Fanfare(t, 0.14f, 0.13f, {"G4", "B4"});
        Fanfare(t, 0.28f, 0.2f, {"F#4", "A4"});
        // The held chord, the drum and the bright noise share the start 0.52. The chord before
        // ends at 0.48, and that short breath gives the landing its weight.
        Fanfare(t, 0.52f, 0.8f, {"G3", "G4", "B4", "D5"});
        t.Add(0.52f, Blip(150, 55, 0.08f));
        t.Add(0.52f, Puff(6500, 0.18f, 0.35f));
        t.Reverb(0.3f, 0.6f);
    }},
    {"fight_lose", 1.4f, 0.45f, [](Track& t) {
        Fanfare(t, 0, 0.26f, {"A3", "E4"});
        Fanfare(t, 0.27f, 0.26f, {"F3", "C4"});
        // D to A flat is a tritone, after two plain fifths, so the phrase ends sour and
        // unresolved.
        Fanfare(t, 0.54f, 0.7f, {"D3", "Ab3"});
        t.Reverb(0.25f, 0.5f);
    }},
    {"punch_1", 0.32f, 0.6f, [](Track& t) { Punch(t, 210, 1500); }},
    {"punch_2", 0.32f, 0.6f, [](Track& t) { Punch(t, 240, 1900); }},
    {"punch_3", 0.32f, 0.6f, [](Track& t) { Punch(t, 185, 1200); }},
    {"punch_4", 0.32f, 0.7f, [](Track& t) { Punch(t, 165, 1700); }},
    {"punch_5", 0.32f, 0.6f, [](Track& t) { Punch(t, 265, 1350); }},
    {"punch_6", 0.32f, 0.6f, [](Track& t) { Punch(t, 200, 2300); }},
    {"kick", 0.5f, 0.7f, [](Track& t) {
        // A deeper thud under a full punch. Punch adds its layers from time 0 and the reverb
        // itself, so this recipe needs no reverb of its own.
        t.Add(0, Blip(130, 42, 0.09f, 0.5f));
        Punch(t, 180, 900);
    }},
    {"swing", 0.22f, 0.3f, [](Track& t) { t.Add(0, Whoosh(1800, 500, 0.2f)); }},
    {"slap_1", 0.35f, 0.6f, [](Track& t) { Slap(t, 0); }},
    {"slap_2", 0.5f, 0.7f, [](Track& t) { Slap(t, 0.5f); }},
    {"slap_3", 0.8f, 0.8f, [](Track& t) { Slap(t, 1); }},
    // The hand cutting the air before it lands.
    {"slap_swing", 0.3f, 0.35f, [](Track& t) { t.Add(0, Whoosh(900, 2600, 0.22f, 0.7f)); }},
    // The slap ring's crowd: a roar of many voices when somebody goes down, and a groan at a hard slap.
    {"crowd_cheer", 1.8f, 0.45f, [](Track& t) {
        for (int voice = 0; voice < 9; ++voice) {
            // Multiplying by 5 modulo 9 visits each of 0 to 8 once, in the order 0, 5, 1, 6, 2, 7,
            // 3, 8, 4. The nine voices get nine different pitches from 180 to 476 Hz but do not
            // enter as a rising scale. Another number of voices needs a multiplier that shares no
            // factor with it.
            const float hz = 180 + 37.0f * static_cast<float>(voice * 5 % 9);
            // The voices enter 0.03 apart and last 1.1 to 1.2 seconds, so the last one ends at
            // 1.44. The lower resonance climbs from 700 to 1180 and has to stay under the fixed
            // 1300.
            Voice(t, 0.03f * static_cast<float>(voice), hz, hz * 1.25f, 1.1f + 0.05f * static_cast<float>(voice % 3),
                  700 + 60.0f * static_cast<float>(voice), 1300);
        }
        t.Add(0, Whoosh(1200, 2200, 1.5f, 0.35f));
        t.Scatter(0.1f, 1.2f, 12, Blip(1800, 2400, 0.02f, 0.15f));
        t.Reverb(0.35f, 0.7f);
    }},
    {"crowd_ooh", 1.0f, 0.35f, [](Track& t) {
        for (int voice = 0; voice < 6; ++voice) {
            const float hz = 210 + 31.0f * static_cast<float>(voice);
            // The pitch falls here where the cheer's rises: the first voice goes from 231 to 168
            // Hz. That fall and the closed vowel at 520 and 900 turn a cheer into a groan.
            Voice(t, 0.02f * static_cast<float>(voice), hz * 1.1f, hz * 0.8f, 0.7f, 520, 900);
        }
        t.Reverb(0.3f, 0.6f);
    }},
    {"bottle_bonk", 0.4f, 0.5f, [](Track& t) {
        t.Add(0, Knock(620, 0.5f));
        t.Add(0, Blip(900, 500, 0.04f, 0.4f));
        t.Scatter(0.05f, 0.2f, 3, Knock(700, 0.2f));
    }},
    {"knockout", 1.3f, 0.65f, [](Track& t) {
        t.Add(0, Blip(140, 40, 0.13f));
        t.Add(0, Rumble(1600, 0.12f, 1.5f));
        t.Scatter(0.25f, 0.8f, 6, Blip(1900, 2700, 0.03f, 0.2f));
        t.Reverb(0.25f, 0.5f);
    }},
    {"blast", 1.3f, 0.75f, [](Track& t) {
        t.Add(0, Blip(120, 35, 0.2f));
        t.Add(0, Rumble(3000, 0.24f, 2.5f));
        t.Scatter(0.15f, 0.7f, 12, Puff(1400, 0.012f, 0.5f));
        t.Reverb(0.3f, 0.7f);
    }},

    // Voices.
    {"grunt_1", 0.25f, 0.45f, [](Track& t) { Voice(t, 0, 150, 200, 0.2f, 640, 1200); }},
    {"grunt_2", 0.3f, 0.45f, [](Track& t) { Voice(t, 0, 190, 140, 0.25f, 750, 1150); }},
    {"ouch_1", 0.4f, 0.45f, [](Track& t) { Voice(t, 0, 300, 170, 0.35f, 520, 900); }},
    {"ouch_2", 0.35f, 0.45f, [](Track& t) { Voice(t, 0, 220, 120, 0.3f, 380, 850); }},
    {"scream", 0.6f, 0.4f, [](Track& t) { Voice(t, 0, 380, 620, 0.55f, 850, 1400); }},
    {"cry", 1.1f, 0.35f, [](Track& t) {
        Voice(t, 0, 400, 340, 0.18f, 600, 1100);
        Voice(t, 0.24f, 380, 320, 0.18f, 600, 1100);
        // The third sob is the long one, falling from 420 to 250 Hz. The first two last 0.18 with
        // 0.06 of silence after each.
        Voice(t, 0.48f, 420, 250, 0.55f, 700, 1100);
    }},
    {"cough", 0.5f, 0.35f, [](Track& t) {
        for (float at : {0.0f, 0.2f}) {
            t.Add(at, Puff(750, 0.04f, 1.5f));
            Voice(t, at, 170, 120, 0.11f, 550, 1300);
        }
    }},
    {"snore", 1.5f, 0.25f, [](Track& t) {
        Voice(t, 0, 42, 58, 0.7f, 380, 900);
        // The breath out begins 0.1 seconds after the voice has ended at 0.7.
        t.Add(0.8f, Whoosh(1500, 800, 0.6f, 0.12f));
    }},
    {"kiss", 0.3f, 0.4f, [](Track& t) {
        // The squeak ends at 0.1, exactly where the pop and its noise begin.
        t.Add(0, {.hz = 1300, .toHz = 2600, .length = 0.1f, .gain = 0.3f, .attack = 0.04f, .vibrato = {70, 0.1f}});
        t.Add(0.1f, Blip(600, 1500, 0.02f));
        t.Add(0.1f, Puff(2500, 0.006f));
    }},
    {"rat", 0.35f, 0.25f, [](Track& t) { t.Scatter(0, 0.24f, 3, Blip(2200, 3200, 0.025f)); }},

    // Digging.
    {"pickaxe_1", 0.3f, 0.55f, [](Track& t) { PickHit(t, 1480); }},
    {"pickaxe_2", 0.3f, 0.55f, [](Track& t) { PickHit(t, 1660); }},
    {"pickaxe_3", 0.3f, 0.55f, [](Track& t) { PickHit(t, 1320); }},
    {"shovel_1", 0.26f, 0.55f, [](Track& t) { SoilHit(t, 900); }},
    {"shovel_2", 0.26f, 0.55f, [](Track& t) { SoilHit(t, 1200); }},
    {"drill", 0.35f, 0.45f, [](Track& t) {
        t.Add(0, {.wave = Saw, .hz = 150, .toHz = 210, .length = 0.32f, .gain = 0.6f, .attack = 0.01f,
                  .release = 0.12f, .cutoff = 1600, .tremolo = {34, 0.7f}});
        // The last crumb can start near 0.26 and lasts 0.06, so the grit ends with the motor at
        // 0.32.
        t.Scatter(0, 0.26f, 9, Puff(1600, 0.01f, 1.2f));
    }},
    {"block_burst", 0.7f, 0.65f, [](Track& t) { Burst(t, Puff(1100, 0.014f, 1.1f)); }},
    {"stone_burst", 0.7f, 0.65f, [](Track& t) { Burst(t, Knock(760, 0.4f)); }},
    {"metal_burst", 0.8f, 0.6f, [](Track& t) { Burst(t, Clank(950, 0.04f, 0.3f)); }},
    {"ladder", 0.14f, 0.3f, [](Track& t) {
        t.Add(0, Knock(380));
        t.Add(0, Puff(1200, 0.008f, 0.6f));
    }},
    {"jump", 0.3f, 0.35f, [](Track& t) {
        t.Add(0, Blip(200, 520, 0.07f));
        t.Add(0, Whoosh(600, 1600, 0.2f, 0.5f));
    }},

    // The prison.
    {"footstep_1", 0.12f, 0.14f, [](Track& t) { Footstep(t, 170); }},
    {"footstep_2", 0.12f, 0.14f, [](Track& t) { Footstep(t, 195); }},
    {"crawl", 0.25f, 0.2f, [](Track& t) {
        t.Add(0, Knock(210, 0.4f));
        t.Add(0, Whoosh(900, 600, 0.2f));
    }},
    {"door", 0.8f, 0.35f, [](Track& t) {
        t.Add(0, Clank(420, 0.025f, 0.4f));
        t.Add(0.02f, Whoosh(450, 900, 0.42f, 1.3f));
        t.Scatter(0.04f, 0.36f, 9, Knock(620, 0.2f));
        // The latch falls as the door's slide runs out at 0.44; the rattle before it is spread
        // from 0.04 to 0.4.
        t.Add(0.42f, Clank(240, 0.05f, 0.6f));
        t.Reverb(0.25f, 0.5f);
    }},
    {"door_slam", 1.1f, 0.55f, [](Track& t) {
        t.Add(0, Blip(130, 50, 0.08f));
        t.Add(0, Clank(185, 0.13f, 0.7f));
        t.Add(0.06f, Clank(470, 0.06f, 0.35f));
        t.Add(0, Rumble(2500, 0.04f));
        t.Reverb(0.4f, 0.7f);
    }},
    {"lockpick", 0.45f, 0.4f, [](Track& t) {
        t.Scatter(0, 0.26f, 5, Clank(2000, 0.008f, 0.7f));
        // The clicks of the pick stop by about 0.26, so this lower knock stands alone as the lock
        // giving way.
        t.Add(0.3f, Knock(820));
    }},
    {"dice", 0.65f, 0.45f, [](Track& t) { t.Scatter(0, 0.5f, 9, Knock(1250)); }},
    {"whistle", 0.95f, 0.3f, [](Track& t) {
        Whistle(t, 0, 0.14f);
        Whistle(t, 0.2f, 0.5f);
        t.Reverb(0.25f, 0.6f);
    }},
    {"alarm", 1.4f, 0.35f, [](Track& t) {
        for (float at : {0.0f, 0.6f}) {
            // Two rising wails of 0.55 seconds, 0.6 apart, which leaves a short gap between them.
            t.Add(at, {.wave = Square, .hz = 440, .toHz = 780, .slide = 0.35f, .length = 0.55f, .attack = 0.03f,
                       .release = 0.15f, .cutoff = 1500});
        }
        t.Reverb(0.35f, 0.7f);
    }},
    {"van", 5.0f, 0.45f, [](Track& t) {
        // It drives up, slows down, and lets off its brakes.
        for (float hz : {96.0f, 145.0f}) {
            // The engine drops an octave over 3.4 seconds and then idles, fading over the last 1.1
            // of its 4.8. The two pitches are close to a fifth apart and fall in step, since each
            // target is half its start.
            t.Add(0, {.wave = Saw, .hz = hz, .toHz = hz / 2, .slide = 3.4f, .length = 4.8f, .gain = 0.5f, .attack = 0.9f,
                      .release = 1.1f, .cutoff = 750, .toCutoff = 260, .tremolo = {17, 0.35f}});
        }
        // The road noise lasts as long as the engine's slide, so the van stops rolling when its
        // pitch settles.
        t.Add(0, Whoosh(700, 220, 3.4f, 1.2f));
        // The squeal ends at 3.35, just before the brakes let off their air at 3.4. Those times
        // hang on the 3.4 above and need to move with it.
        t.Add(2.8f, {.hz = 1500, .toHz = 1320, .length = 0.55f, .gain = 0.05f, .attack = 0.2f, .release = 0.2f});
        t.Add(3.4f, Puff(4200, 0.16f, 0.5f));
    }},

    // Work rooms.
    {"splash", 0.6f, 0.4f, [](Track& t) {
        t.Add(0, Puff(1900, 0.08f));
        t.Scatter(0.02f, 0.4f, 9, Blip(550, 1150, 0.02f, 0.45f));
    }},
    {"steam", 0.7f, 0.25f, [](Track& t) {
        t.Add(0, Puff(3800, 0.06f, 0.6f));
        t.Add(0, Whoosh(5200, 3200, 0.65f));
    }},
    {"ding", 1.2f, 0.35f, [](Track& t) {
        Chime(t, 0, 0, 0.25f, {"E6"});
        t.Reverb(0.2f, 0.5f);
    }},
    {"eat", 0.45f, 0.3f, [](Track& t) {
        for (float at : {0.0f, 0.2f}) {
            // The 0.07 is how long the crumbs are spread from the start of the bite, not an end
            // time; the second bite starts at 0.2.
            t.Scatter(at, 0.07f, 4, Puff(1700, 0.008f));
            t.Add(at, Blip(240, 150, 0.03f, 0.4f));
        }
    }},
    {"heal", 1.1f, 0.4f, [](Track& t) {
        t.Scatter(0, 0.3f, 5, Blip(400, 900, 0.025f, 0.4f));
        Chime(t, 0.15f, 0.09f, 0.15f, {"A5", "C#6", "E6"});
        t.Reverb(0.35f, 0.6f);
    }},
    // The canteen.
    {"plate_clink", 0.5f, 0.4f, [](Track& t) {
        t.Add(0, Bell(2650, 0.05f, 0.8f));
        t.Add(0.045f, Bell(3300, 0.035f, 0.5f));
        t.Add(0, Knock(820, 0.5f));
        t.Reverb(0.2f, 0.3f);
    }},
    {"ladle", 0.45f, 0.35f, [](Track& t) {
        t.Add(0, Blip(260, 780, 0.045f, 0.9f));
        t.Add(0.03f, Puff(1300, 0.03f, 0.5f));
        t.Scatter(0.08f, 0.25f, 4, Blip(500, 1100, 0.018f, 0.3f));
    }},
    {"wipe", 0.5f, 0.3f, [](Track& t) {
        for (float at : {0.0f, 0.22f}) {
            t.Add(at, {.wave = Triangle, .hz = 1250, .toHz = 1650, .length = 0.13f, .gain = 0.35f,
                       .attack = 0.02f, .release = 0.04f, .vibrato = {28, 0.02f}});
            t.Add(at, Whoosh(2400, 3600, 0.2f, 0.6f));
        }
    }},
    // The infirmary.
    {"vomit", 0.9f, 0.4f, [](Track& t) {
        Voice(t, 0, 170, 95, 0.35f, 420, 800);
        t.Add(0.05f, Puff(600, 0.08f, 1.2f));
        t.Scatter(0.3f, 0.35f, 7, Puff(1800, 0.012f, 0.6f));
    }},
    {"gulp", 0.9f, 0.35f, [](Track& t) {
        for (float at : {0.0f, 0.22f}) t.Add(at, Blip(320, 170, 0.05f, 0.7f));
        // The two swallows come first, and the rising voice enters at 0.5 as the second one dies
        // away.
        Voice(t, 0.5f, 180, 240, 0.3f, 720, 1250);
    }},
    // The quest mine, where everything rings in the cave.
    {"rock_hit_1", 0.45f, 0.55f, [](Track& t) { RockHit(t, 620, 1200); }},
    {"rock_hit_2", 0.45f, 0.55f, [](Track& t) { RockHit(t, 540, 1000); }},
    {"rock_hit_3", 0.45f, 0.55f, [](Track& t) {
        RockHit(t, 700, 1400);
        t.Add(0, Clank(1900, 0.02f, 0.25f));
    }},
    {"rock_break", 0.9f, 0.65f, [](Track& t) {
        Burst(t, Knock(520, 0.45f));
        // Burst has already asked for a reverb of its own, so this is the second call on the same
        // Track. A change to Burst's reverb reaches this sound too.
        t.Reverb(0.3f, 0.8f);
    }},
    {"rock_grow", 0.6f, 0.4f, [](Track& t) {
        t.Scatter(0, 0.3f, 8, Knock(1100, 0.3f));
        t.Add(0.32f, Blip(200, 520, 0.06f, 0.7f));
        t.Reverb(0.25f, 0.7f);
    }},
    {"cart_load", 0.4f, 0.45f, [](Track& t) {
        t.Add(0, Clank(300, 0.05f, 0.6f));
        t.Add(0, Knock(480, 0.6f));
        t.Scatter(0.02f, 0.1f, 3, Knock(900, 0.25f));
    }},
    {"cart_rumble", 1.3f, 0.45f, [](Track& t) {
        t.Add(0, {.wave = Noise, .length = 1.2f, .gain = 0.9f, .attack = 0.15f, .release = 0.4f, .cutoff = 320,
                  .tremolo = {9, 0.5f}});
        t.Scatter(0.1f, 1.0f, 6, Clank(260, 0.04f, 0.5f));
        t.Reverb(0.3f, 0.8f);
    }},
    {"cart_coins", 1.0f, 0.45f, [](Track& t) {
        t.Scatter(0, 0.6f, 14, Bell(3100, 0.03f, 0.5f));
        Chime(t, 0.45f, 0.07f, 0.15f, {"E6", "B6"});
        t.Reverb(0.2f, 0.6f);
    }},
    {"dynamite_blast", 1.8f, 0.8f, [](Track& t) {
        // Six decays of 0.3 make 1.8 seconds, the full length of the recipe; the rumble's five
        // decays of 0.35 end just before, at 1.75.
        t.Add(0, Blip(95, 30, 0.3f));
        t.Add(0, Rumble(2600, 0.35f, 3));
        t.Scatter(0.1f, 1.2f, 18, Knock(420, 0.45f));
        t.Reverb(0.4f, 0.9f);
    }},
    {"weights", 0.5f, 0.4f, [](Track& t) {
        t.Add(0, Clank(330, 0.06f));
        t.Add(0.05f, Clank(495, 0.04f, 0.5f));
        t.Add(0, Blip(140, 70, 0.04f, 0.7f));
    }},
};

// These are made to repeat. Layers that must not stop go in through Drone, and the separate hits
// are placed or scattered over the whole length, so a new length means new times inside the
// function as well.
constexpr SoundRecipe kMachineLoops[] = {
    {"ticking", 1.0f, 0.45f, [](Track& t) {
        t.Add(0, Knock(1250));
        // Half way through the second, so the wait from tock to the next tick equals that from
        // tick to tock.
        t.Add(0.5f, Knock(930));
        for (float at : {0.0f, 0.5f}) t.Add(at, Puff(3500, 0.004f, 0.7f));
        t.Reverb(0.2f, 0.3f);
    }},
    {"mop_engine", 2.0f, 0.5f, [](Track& t) {
        t.Drone(Motor(98, 620, 0.6f, {12, 0.2f}));
        // Three times the motor's 98 Hz, so it blends in as an overtone. Both pitches complete
        // whole cycles in two seconds, 196 and 588.
        t.Drone({.wave = Triangle, .hz = 294, .gain = 0.2f, .vibrato = {3, 0.008f}});
        t.Drone(Hiss(2000, 0.45f, {4, 0.6f}));
    }},
    {"washer", 3.0f, 0.35f, [](Track& t) {
        t.Drone(Motor(62, 280, 0.45f, {1.33f, 0.3f}));
        // Four turns of the drum, 0.75 apart in three seconds, so the step across the repeat is
        // the same as the others. At 0.85 long, each swell overlaps the next by 0.1.
        for (float at : {0.0f, 0.75f, 1.5f, 2.25f}) t.Add(at, Whoosh(380, 950, 0.85f, 1.8f));
        t.Scatter(0, 3, 16, Blip(420, 850, 0.02f, 0.16f));
    }},
    {"conveyor", 2.0f, 0.3f, [](Track& t) {
        t.Drone(Motor(74, 340, 0.5f));
        t.Drone(Hiss(900, 0.3f, {2, 0.4f}));
        // Eight knocks fill the two seconds at 0.25 apart. The count has to stay even: the last
        // knock is the higher 410 and the repeat begins with the lower 320, so the alternation
        // carries on.
        for (int i = 0; i < 8; ++i) t.Add(0.25f * static_cast<float>(i), Knock(i % 2 ? 410 : 320, 0.35f));
    }},
    {"sizzle", 2.0f, 0.2f, [](Track& t) {
        t.Drone(Hiss(5200, 0.5f, {1.5f, 0.2f}));
        // Forty crackles of 0.018 seconds over the full two seconds are dense enough for frying
        // yet still heard one by one. The spread has to match the length of the recipe or part of
        // the loop falls silent.
        t.Scatter(0, 2, 40, Puff(3300, 0.003f, 1.2f));
    }},
    {"fuse", 1.0f, 0.3f, [](Track& t) {
        t.Drone(Hiss(4200, 0.35f, {8, 0.3f}));
        t.Scatter(0, 1, 20, Puff(5000, 0.004f, 0.8f));
    }},
    {"simmer", 2.0f, 0.25f, [](Track& t) {
        t.Drone(Hiss(650, 0.25f, {0.8f, 0.3f}));
        t.Scatter(0, 2, 16, Blip(240, 620, 0.025f, 0.7f));
    }},
    {"rustle", 1.5f, 0.3f, [](Track& t) {
        t.Drone(Hiss(1500, 0.12f));
        t.Scatter(0, 1.5f, 9, Whoosh(1800, 3200, 0.16f));
    }},
};
// clang-format on

}  // namespace

// The span looks into a constant table with static storage, so it owns nothing and stays valid
// while the program runs.
std::span<const SoundRecipe> EffectRecipes() { return kEffects; }

std::span<const SoundRecipe> MachineLoopRecipes() { return kMachineLoops; }

}  // namespace content

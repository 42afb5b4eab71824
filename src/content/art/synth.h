#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

/// A small additive and subtractive synthesiser: tones are laid on a track, which is then given some room and levelled.
namespace content::synth {

enum class Wave { Sine, Triangle, Square, Saw, Noise };
enum class Filter { LowPass, BandPass, HighPass };

/// A slow swing around a value: `depth` is the share of the value that it adds and takes.
struct Wobble {
    float hz = 0.0f;
    float depth = 0.0f;
};

/// One oscillator with its envelope and filter. Times are seconds.
struct Tone {
    Wave wave = Wave::Sine;
    float hz = 440.0f;
    float toHz = 0.0f;    ///< The pitch it slides to; 0 for none.
    float slide = 0.0f;   ///< How long the slide takes; 0 for the whole length.
    float length = 0.2f;  ///< Release included.
    float gain = 1.0f;
    float attack = 0.002f;
    float decay = 0.0f;  ///< The time in which it fades to about a third; 0 holds the level.
    float release = 0.02f;
    Filter filter = Filter::LowPass;
    float cutoff = 0.0f;    ///< In hertz; 0 for no filter.
    float toCutoff = 0.0f;  ///< Where the cutoff has moved to by the end; 0 to stay.
    float resonance = 0.7f;
    float ringRatio =
        0.0f;           ///< Bends the wave with a sine at this multiple of the pitch: whole is woody, odd metallic.
    float ring = 0.0f;  ///< How strongly. It fades faster than the tone, as a struck thing's overtones do.
    Wobble vibrato = {};
    Wobble tremolo = {};
};

/// The pitch of a note such as "A4", "F#3" or "Bb5". Throws on anything else.
float NoteHz(std::string_view note);

/// A stretch of sound under construction. On a looping track whatever runs over the end comes in again at the start.
class Track {
public:
    Track(float seconds, bool loops);

    float Seconds() const;

    void Add(float at, const Tone& tone);
    /// Holds a tone through the whole of a looping track, without a seam.
    void Drone(Tone tone);
    /// Strews `count` copies over `spread` seconds, ever quieter and at varying pitch: debris, coins, bubbles.
    void Scatter(float at, float spread, int count, const Tone& tone);

    /// Adds a room's reverberation. `size` runs from 0 (a cupboard) to 1 (a cave).
    void Reverb(float wet, float size);

    /// The finished samples: centred, scaled to `peak`, and faded to silence at the end unless the track loops.
    std::vector<float> Finish(float peak) &&;

private:
    float Random();

    std::vector<float> _samples;
    bool _loops;
    uint32_t _noise = 0x9E3779B9u;
};

/// Plays one note on a track; `held` is the written length of the note.
using Instrument = void (*)(Track& track, float at, float hz, float held, float gain);
/// Plays one drum hit on a track.
using Drum = void (*)(Track& track, float at, float gain);

/// Writes music in four-four time on a track. A part shorter than the track repeats until the track is full.
class Score {
public:
    /// `swing` delays every second eighth by that share of an eighth.
    Score(Track& track, float beatsPerMinute, float swing = 0.0f);

    static constexpr float Seconds(int bars, float beatsPerMinute) {
        return static_cast<float>(bars) * 240.0f / beatsPerMinute;
    }

    /// One word for each eighth: a note, a chord ("C4+E4"), "-" to hold or "." to rest. A "|" must end every bar.
    void Notes(Instrument instrument, float gain, std::string_view part);
    /// One letter for each sixteenth: "x" is a hit, "o" a soft one, "." a rest. A "|" must end every bar.
    void Beat(Drum drum, float gain, std::string_view part);

private:
    float TimeOf(float eighths) const;

    Track& _track;
    float _eighth;
    float _swing;
    int _eighths;
};

}  // namespace content::synth

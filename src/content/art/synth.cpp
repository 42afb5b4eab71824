/*
 * Synthesises samples from descriptions of tones. Track::Add runs an oscillator through an
 * optional filter and an envelope and mixes the result into the track's buffer; Drone and Scatter
 * adapt a tone and hand it to Add. Reverb works on the mixed buffer in place, so tones added after
 * it stay dry, and Finish levels the buffer and moves it out, so it comes last. Score sits on top:
 * it turns written bars into start times and calls an instrument or drum for each note or hit.
 */
#include "content/art/synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <numeric>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/audio/audio_clip.h"

namespace content::synth {
namespace {

constexpr float kRate = engine::AudioClip::kSampleRate;
constexpr float kPi = std::numbers::pi_v<float>;
/// Pitch, filter and level are worked out once for this many samples; the level is interpolated in between.
constexpr size_t kBlock = 16;

size_t SampleCount(float seconds) { return static_cast<size_t>(std::lround(seconds * kRate)); }

float Sine(float turns) { return std::sin(2.0f * kPi * turns); }

float Swing(const Wobble& wobble, float time) { return 1.0f + wobble.depth * Sine(wobble.hz * time); }

/// Moves evenly in octaves, as the ear hears it. A `to` of 0 stays at `from`.
float Sweep(float from, float to, float share) {
    // Half way from 200 to 800 Hz gives 400, not 500. The cap on the share holds the target once a
    // slide is over.
    return to > 0.0f ? from * std::pow(to / from, std::min(share, 1.0f)) : from;
}

float Level(const Tone& tone, float time) {
    // The lowest of the three wins, so attack and release may overlap in a short tone. With a
    // length of 0.2 and a release of 0.02, the level at 0.19 s is half. Both times are divisors
    // and must be above 0.
    const float edges = std::min({1.0f, time / tone.attack, (tone.length - time) / tone.release});
    const float decay = tone.decay > 0.0f ? std::exp(-time / tone.decay) : 1.0f;
    return tone.gain * std::max(edges, 0.0f) * decay * Swing(tone.tremolo, time);
}

/// Rounds off a wave's jump at phase 0, which would otherwise alias into a harsh whine.
float SoftenJump(float phase, float step) {
    // Expects a phase from 0 up to 1; `step` is the phase covered by one sample. The correction
    // nears +1 just before the jump and is -1 just after it, so the saw passes through 0 there
    // instead of leaping from 1 to -1.
    if (phase < step) return -(1.0f - phase / step) * (1.0f - phase / step);
    if (phase > 1.0f - step) return (1.0f + (phase - 1.0f) / step) * (1.0f + (phase - 1.0f) / step);
    return 0.0f;
}

float Saw(float phase, float step) {
    // The ring and the square's half-turn offset can push the phase outside 0 to 1.
    phase -= std::floor(phase);
    return 2.0f * phase - 1.0f - SoftenJump(phase, step);
}

float Oscillate(Wave wave, float phase, float step) {
    switch (wave) {
        case Wave::Triangle: return 4.0f * std::abs(phase - std::round(phase)) - 1.0f;
        // Two saws half a turn apart cancel each other's slope, which leaves -1 in the first half
        // of the cycle and +1 in the second.
        case Wave::Square: return Saw(phase, step) - Saw(phase + 0.5f, step);
        case Wave::Saw: return Saw(phase, step);
        default: return Sine(phase);
    }
}

/// A two-pole state-variable filter, which stays stable while its cutoff moves.
class Resonator {
public:
    // Must run before the first Pass. It leaves the filter's memory alone, so retuning in mid-tone
    // makes no click.
    void Tune(float cutoff, float resonance) {
        // The tangent runs off to infinity at half the sample rate; the cap at 0.45 stays clear of
        // that.
        _gain = std::tan(kPi * std::min(cutoff / kRate, 0.45f));
        _damping = 1.0f / resonance;
        _scale = 1.0f / (1.0f + _gain * (_gain + _damping));
    }

    float Pass(Filter filter, float input) {
        const float band = _scale * (_band + _gain * (input - _low));
        const float low = _low + _gain * band;
        _band = 2.0f * band - _band;
        _low = 2.0f * low - _low;
        if (filter == Filter::LowPass) return low;
        // Multiplying by the damping keeps the band's peak at the input's level, whatever the
        // resonance.
        return filter == Filter::BandPass ? band * _damping : input - _damping * band - low;
    }

private:
    float _gain = 0.0f, _damping = 0.0f, _scale = 0.0f;
    float _band = 0.0f, _low = 0.0f;
};

/// A delay line that feeds back into itself, the building block of the reverb.
class Echo {
public:
    explicit Echo(size_t length) : _line(length) {}

    /// Repeats the input, duller each time.
    float Repeat(float input, float feedback) {
        const float output = Advance();
        // A one-pole low-pass inside the feedback path, so high frequencies die away first.
        _dull += 0.55f * (output - _dull);
        _line[_at] = input + _dull * feedback + kFloor;
        return output;
    }

    /// Smears the input in time without colouring it.
    float Diffuse(float input) {
        const float delayed = Advance();
        _line[_at] = input + 0.5f * delayed;
        return delayed - 0.5f * _line[_at];
    }

private:
    /// Keeps a dying tail out of the denormal range, where arithmetic is very slow.
    static constexpr float kFloor = 1e-12f;

    // Steps to the oldest slot, written one line length ago. The caller must then overwrite it
    // with the new value.
    float Advance() {
        if (++_at == _line.size()) _at = 0;
        return _line[_at];
    }

    std::vector<float> _line;
    size_t _at = 0;
    float _dull = 0.0f;
};

// Drops empty pieces, so doubled spaces and the "|" that closes the last bar add nothing.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    while (!text.empty()) {
        const size_t end = std::min(text.find(separator), text.size());
        if (end > 0) pieces.push_back(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return pieces;
}

void RequireFullBar(std::string_view bar, size_t steps, size_t wanted) {
    if (steps == wanted) return;
    throw std::invalid_argument("The bar \"" + std::string(bar) + "\" needs " + std::to_string(wanted) + " steps");
}

}  // namespace

float NoteHz(std::string_view note) {
    // A letter's position is its distance from C in semitones: C 0, E 4, F 5, A 9.
    constexpr std::string_view kScale = "C D EF G A B";
    const bool altered = note.size() == 3 && (note[1] == '#' || note[1] == 'b');
    if ((note.size() != 2 && !altered) || note[0] < 'A' || note[0] > 'G' || note.back() < '0' || note.back() > '9') {
        throw std::invalid_argument("\"" + std::string(note) + "\" is no note; write it like \"F#3\"");
    }
    const int accidental = !altered ? 0 : note[1] == '#' ? 1 : -1;
    // For "F#3" this is 5 + 1 - 9 - 12 = -15 semitones from A4, which gives about 185 Hz.
    const int fromA4 = static_cast<int>(kScale.find(note[0])) + accidental - 9 + 12 * (note.back() - '4');
    return 440.0f * std::exp2(static_cast<float>(fromA4) / 12.0f);
}

Track::Track(float seconds, bool loops) : _samples(SampleCount(seconds)), _loops(loops) {}

float Track::Seconds() const { return static_cast<float>(_samples.size()) / kRate; }

void Track::Add(float at, const Tone& tone) {
    size_t cursor = SampleCount(at);
    // The phase is summed up from step to step, so a sliding pitch never breaks the wave. Double
    // precision keeps long tones in tune.
    double phase = 0.0;
    Resonator resonator;
    for (size_t done = 0; done < SampleCount(tone.length); done += kBlock) {
        const float time = static_cast<float>(done) / kRate;
        const float hz = Sweep(tone.hz, tone.toHz, time / (tone.slide > 0.0f ? tone.slide : tone.length));
        const float step = hz * Swing(tone.vibrato, time) / kRate;
        // Dividing by two pi turns the strength from radians into turns, the unit of the phase.
        const float ring = tone.ring / (2.0f * kPi) * (tone.decay > 0.0f ? std::exp(-1.5f * time / tone.decay) : 1.0f);
        float level = Level(tone, time);
        const float levelStep = (Level(tone, time + kBlock / kRate) - level) / kBlock;
        if (tone.cutoff > 0.0f) resonator.Tune(Sweep(tone.cutoff, tone.toCutoff, time / tone.length), tone.resonance);

        for (size_t i = 0; i < kBlock; ++i, ++cursor, phase += step, level += levelStep) {
            if (cursor >= _samples.size() && !_loops) return;
            if (cursor >= _samples.size()) cursor %= _samples.size();
            float turn = static_cast<float>(phase - std::floor(phase));
            // The ring reads the running phase, not its fraction, or a ratio such as 2.5 would
            // jump at the end of each cycle.
            if (ring > 0.0f) turn += ring * Sine(static_cast<float>(phase * tone.ringRatio));
            float value = tone.wave == Wave::Noise ? Random() : Oscillate(tone.wave, turn, step);
            if (tone.cutoff > 0.0f) value = resonator.Pass(tone.filter, value);
            _samples[cursor] += value * level;
        }
    }
}

void Track::Drone(Tone tone) {
    // With whole cycles in the loop, the tail that wraps round is in step with the head and their fades add up to one.
    const float seconds = Seconds();
    // In a loop of 4 s, 110.1 Hz makes 440.4 cycles, rounded to 440, and so becomes 110 Hz. A
    // wobble of less than half a cycle per loop rounds to 0 and vanishes.
    for (float* hz : {&tone.hz, &tone.vibrato.hz, &tone.tremolo.hz}) *hz = std::round(*hz * seconds) / seconds;
    // The tail's release falls on the head's attack: 0.02 s into the loop they stand at 0.6 and
    // 0.4. This needs a tone without slide or decay, whose two ends match.
    tone.attack = tone.release = 0.05f;
    tone.length = seconds + tone.release;
    Add(0.0f, tone);
}

void Track::Scatter(float at, float spread, int count, const Tone& tone) {
    for (int i = 0; i < count; ++i) {
        // The jitter keeps each copy within its own slot, so none starts before `at`. With 4
        // copies the first falls between 0.0125 and 0.2375 of the spread.
        const float share = (static_cast<float>(i) + 0.5f + 0.45f * Random()) / static_cast<float>(count);
        const float pitch = std::exp2(0.35f * Random());
        Tone piece = tone;
        // One factor, from about 0.78 to 1.27, moves them all, so slides keep their interval. A 0
        // stays 0 and still means "none".
        for (float* hz : {&piece.hz, &piece.toHz, &piece.cutoff, &piece.toCutoff}) *hz *= pitch;
        // On a loop the levels vary between 0.5 and 1 without a trend, as a fade would be heard as
        // a pulse on each repeat.
        piece.gain *= _loops ? 0.75f + 0.25f * Random() : 1.0f - 0.8f * share;
        Add(at + share * spread, piece);
    }
}

void Track::Reverb(float wet, float size) {
    // Lengths in samples, without a common factor, so that the echoes seldom fall together and
    // ring at one pitch.
    std::array walls{Echo(1123), Echo(1361), Echo(1571), Echo(1811)};
    std::array diffusers{Echo(233), Echo(557)};
    // Runs from 0.45 to 0.85; below 1 the echoes die away.
    const float feedback = 0.45f + 0.4f * size;
    const auto reflect = [&](float input) {
        float output = 0.0f;
        for (Echo& wall : walls) output += wall.Repeat(input, feedback);
        for (Echo& diffuser : diffusers) output = diffuser.Diffuse(output);
        return output / static_cast<float>(walls.size());
    };
    if (_loops) {
        // The start of a loop must already hear the reverberation of its end.
        const size_t lead = std::min(_samples.size(), SampleCount(2.0f));
        // Only fills the delay lines and drops the output. It must come before the mixing below,
        // which overwrites the dry samples.
        for (size_t i = _samples.size() - lead; i < _samples.size(); ++i) reflect(_samples[i]);
    }
    for (float& sample : _samples) sample += wet * reflect(sample);
}

std::vector<float> Track::Finish(float peak) && {
    const size_t count = _samples.size();
    const float mean = static_cast<float>(std::accumulate(_samples.begin(), _samples.end(), 0.0) / count);
    const size_t fade = std::min(count / 4, SampleCount(0.06f));
    // Keeps a silent track from being divided by 0.
    float loudest = 1e-6f;
    for (size_t i = 0; i < count; ++i) {
        if (_loops) _samples[i] -= mean;
        if (!_loops && i + fade >= count) _samples[i] *= static_cast<float>(count - 1 - i) / static_cast<float>(fade);
        loudest = std::max(loudest, std::abs(_samples[i]));
    }
    // A gentle saturation rounds the rare peaks off, so that the body of the sound can be louder.
    constexpr float kDrive = 1.1f;
    // Dividing by tanh(1.1) puts the loudest sample exactly on `peak`; one half as loud ends at
    // about 0.63 of it.
    const float scale = peak / std::tanh(kDrive);
    for (float& sample : _samples) sample = scale * std::tanh(kDrive * sample / loudest);
    return std::move(_samples);
}

// A xorshift generator giving noise between -1 and 1. Its state starts at the same nonzero value
// in each track, so a recipe sounds the same each time it is rendered.
float Track::Random() {
    _noise ^= _noise << 13;
    _noise ^= _noise >> 17;
    _noise ^= _noise << 5;
    return static_cast<float>(static_cast<int32_t>(_noise)) / 2147483648.0f;
}

// At 120 beats per minute an eighth lasts 0.25 s. `_eighths` is worked out from `_eighth`, so that
// field must stay declared before it.
Score::Score(Track& track, float beatsPerMinute, float swing)
    : _track(track),
      _eighth(30.0f / beatsPerMinute),
      _swing(swing),
      _eighths(static_cast<int>(std::lround(track.Seconds() / _eighth))) {}

void Score::Notes(Instrument instrument, float gain, std::string_view part) {
    std::vector<std::string_view> steps;
    for (std::string_view bar : Split(part, '|')) {
        const auto words = Split(bar, ' ');
        RequireFullBar(bar, words.size(), 8);
        steps.insert(steps.end(), words.begin(), words.end());
    }
    const auto wordAt = [&](int step) { return steps[static_cast<size_t>(step) % steps.size()]; };
    for (int step = 0; step < _eighths; ++step) {
        if (wordAt(step) == "." || wordAt(step) == "-") continue;
        // Looks for the end of the hold, wrapping round with the part: a "-" that opens the part
        // prolongs its last note when it repeats. The scan ends at the note's own word at the
        // latest.
        int end = step + 1;
        while (wordAt(end) == "-") ++end;
        const float at = TimeOf(static_cast<float>(step));
        const float held = TimeOf(static_cast<float>(end)) - at;
        const float accent = step % 2 == 0 ? 1.0f : 0.85f;
        for (std::string_view note : Split(wordAt(step), '+'))
            instrument(_track, at, NoteHz(note), held, gain * accent);
    }
}

void Score::Beat(Drum drum, float gain, std::string_view part) {
    std::string steps;
    for (std::string_view bar : Split(part, '|')) {
        // Characters are counted here, not words, so a space inside a bar counts as a step.
        RequireFullBar(bar, bar.size(), 16);
        steps += bar;
    }
    for (int step = 0; step < 2 * _eighths; ++step) {
        const char hit = steps[static_cast<size_t>(step) % steps.size()];
        if (hit != '.') drum(_track, TimeOf(0.5f * static_cast<float>(step)), hit == 'x' ? gain : 0.45f * gain);
    }
}

float Score::TimeOf(float eighths) const {
    // Is 0 on even eighths, 1 on odd ones and 0.5 on the sixteenths between. With a swing of 0.3,
    // positions 0.5, 1 and 1.5 move to 0.65, 1.3 and 1.65, so the steps keep their order.
    const float offBeat = 1.0f - std::abs(std::fmod(eighths, 2.0f) - 1.0f);
    return (eighths + _swing * offBeat) * _eighth;
}

}  // namespace content::synth

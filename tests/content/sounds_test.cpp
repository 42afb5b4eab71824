/*
 * Checks the catalogue that AllSounds returns, by id and by measuring samples, and then the synth
 * on its own. The sample checks prepare the clips first, then look at level, offset and both ends
 * of each. The synth tests leave the catalogue aside: they write one bar into a Track through an
 * instrument made on the spot, and either count the waves in the finished samples or expect the
 * score to be refused.
 */
#include "content/art/sounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <set>

#include "content/art/synth.h"

namespace {

using namespace content;
using engine::AudioClip;

/// The largest change from one sample to the next.
float SteepestStep(const std::vector<float>& samples, size_t from, size_t to) {
    // Compares only pairs inside [from, to), so a range of fewer than two samples gives 0.
    float steepest = 0;
    for (size_t i = from + 1; i < to; ++i) steepest = std::max(steepest, std::abs(samples[i] - samples[i - 1]));
    return steepest;
}

TEST(Sounds, EveryIdThatTheGameAsksForIsListedOnce) {
    std::multiset<std::string> ids;
    for (const Sound& sound : AllSounds()) ids.insert(sound.clip->Name());
    for (const std::string& id : ids) EXPECT_EQ(ids.count(id), 1) << id;
    for (const char* id :
         {"button",  "click",       "camera",       "stack",  "money",   "money_collect", "gold",    "popup",
          "pop",     "fight_start", "fight_win",    "kick",   "punch_1", "punch_2",       "punch_3", "punch_4",
          "punch_5", "punch_6",     "finger_click", "prison", "cave",    "training_music"}) {
        EXPECT_TRUE(ids.contains(id)) << id;
    }
    EXPECT_THROW(SoundClip("no_such_sound"), std::out_of_range);
}

TEST(Sounds, AllAreAudibleAndNoneClipsOrClicks) {
    for (const Sound& sound : AllSounds()) sound.clip->Prepare();
    for (const Sound& sound : AllSounds()) {
        SCOPED_TRACE(sound.clip->Name());
        const std::vector<float>& samples = sound.clip->Samples();
        const size_t count = samples.size();
        EXPECT_NEAR(count, sound.clip->Length() * AudioClip::kSampleRate, 1);
        EXPECT_TRUE(std::ranges::all_of(samples, [](float sample) { return std::abs(sample) < 0.95f; }));
        // The 0.0 start keeps the running sum in double; an int 0 would cut every partial sum to a
        // whole number.
        EXPECT_GT(std::sqrt(std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0) / count), 0.03);
        EXPECT_NEAR(std::accumulate(samples.begin(), samples.end(), 0.0) / count, 0, 0.02);

        if (sound.loops) {
            // A loop runs from its last sample straight into its first, so that jump may be little
            // more than the steps around it: with a steepest step of 0.02 at either end, up to
            // 0.0301 passes.
            const float nearby = std::max(SteepestStep(samples, 0, 16), SteepestStep(samples, count - 16, count));
            EXPECT_LE(std::abs(samples.front() - samples.back()), 1.5f * nearby + 1e-4f);
        } else {
            EXPECT_NEAR(samples.front(), 0, 1e-3f);
            EXPECT_NEAR(samples.back(), 0, 1e-3f);
        }
    }
}

TEST(Synth, PlaysANoteAtItsPitchAndTime) {
    synth::Track track(synth::Score::Seconds(1, 120), false);
    const synth::Instrument sine = [](synth::Track& on, float at, float hz, float held, float) {
        on.Add(at, {.hz = hz, .length = held});
    };
    // At 120 beats a minute the eight marks of a bar take 0.25 s each. Two rests start the note at
    // 0.5 s, and its three dashes hold it for 1 s, so C#5 at 554.4 Hz rises through zero about 554
    // times.
    synth::Score(track, 120).Notes(sine, 1, ". . C#5 - - - . . |");
    const std::vector<float> samples = std::move(track).Finish(1);

    std::vector<size_t> rises;
    for (size_t i = 1; i < samples.size(); ++i) {
        if (samples[i - 1] <= 0 && samples[i] > 0) rises.push_back(i);
    }
    EXPECT_NEAR(rises.size(), 554.4, 1.5);
    EXPECT_NEAR(rises.front(), 0.5 * AudioClip::kSampleRate, 2);
}

TEST(Synth, RefusesAMiswrittenScore) {
    synth::Track track(2, true);
    synth::Score score(track, 120);
    const synth::Instrument silent = [](synth::Track&, float, float, float, float) {};
    // Seven marks fill the first bar where eight are due; the second has its eight, but H is no
    // note name here.
    EXPECT_THROW(score.Notes(silent, 1, "C4 . . . . . . |"), std::invalid_argument);
    EXPECT_THROW(score.Notes(silent, 1, "H4 . . . . . . . |"), std::invalid_argument);
}

}  // namespace

/*
 * Checks audio at two levels. The AudioTest cases run without a device and read the gains that
 * Audio::Playing reports, or the fields that tweens change. The LoopbackTest cases install a
 * loopback device, step the world so that changes reach it, then render samples and measure how
 * loud each channel is.
 */
#include "engine/audio/audio.h"

#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_tweens.h"
#include "support/world_test.h"

namespace {

using namespace engine;

// Builds a clip whose samples are computed when asked for: a sine that repeats every 100 samples
// and peaks at 0.25. The length is captured by value because the callback outlives this call.
std::shared_ptr<AudioClip> Beep(float seconds) {
    return std::make_shared<AudioClip>("beep", seconds, [seconds] {
        std::vector<float> samples(static_cast<size_t>(seconds * AudioClip::kSampleRate));
        for (size_t i = 0; i < samples.size(); ++i) samples[i] = 0.25f * std::sin(2 * kPi * (i % 100) / 100);
        return samples;
    });
}

using AudioTest = support::WorldTest;

TEST_F(AudioTest, WithoutADeviceClipsRunTheirLengthInRealTimeAndAreNeverRendered) {
    bool rendered = false;
    AudioSource& source = Spawn<AudioSource>();
    // The comma expression notes that rendering was asked for, then returns an empty buffer.
    source.clip = std::make_shared<AudioClip>("silent", 1, [&] { return rendered = true, std::vector<float>(); });
    // Double pitch halves the one-second clip to about 30 frames, hence the checks after 28 and
    // 31. The time scale of zero must not hold it up.
    source.pitch = 2;
    Time::SetScale(0);
    source.Play();
    Step(28);
    EXPECT_TRUE(source.IsPlaying());
    Step(3);
    EXPECT_FALSE(source.IsPlaying());

    source.loop = true;
    source.Play();
    Step(200);
    EXPECT_TRUE(source.IsPlaying());
    source.GetObject().SetActive(false);
    // A source on an inactive object must ignore Play, even though it is set to loop.
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_FALSE(rendered);
}

TEST_F(AudioTest, OneShotsOverlapWhilePlayRestarts) {
    AudioSource& source = Spawn<AudioSource>();
    source.clip = Beep(1);
    source.volume = 0.5f;
    source.PlayOneShot(source.clip, 0.2f);
    source.PlayOneShot(source.clip, 0.4f);
    source.PlayOneShot(nullptr);
    // The second Play replaces the first, so one full voice of 0.5 remains beside the one-shots.
    // Those multiply the source volume by their own scale: 0.5 * 0.2 = 0.1 and 0.5 * 0.4 = 0.2.
    // The null clip adds no entry.
    source.Play();
    source.Play();
    std::vector<float> gains;
    for (const Audio::Heard& heard : Audio::Playing()) gains.push_back(heard.gain);
    EXPECT_THAT(gains, testing::ElementsAre(0.1f, 0.2f, 0.5f));
}

TEST_F(AudioTest, FadesLinearlyWithDistanceFromTheLatestListener) {
    // The fields are filled in by the spawn callback so that playOnEnable is already set when the
    // source becomes enabled.
    AudioSource& source = Spawn<AudioSource>([](AudioSource& s) {
        s.clip = Beep(1);
        s.playOnEnable = true;
        s.spatialBlend = 1;
        s.minDistance = 1;
        s.maxDistance = 5;
    });
    Spawn<AudioListener>().GetTransform().SetPosition({0, 0, 2});
    AudioListener& latest = Spawn<AudioListener>();
    // The gain is full up to minDistance and falls evenly to zero at maxDistance: at 3 it is (5 -
    // 3) / (5 - 1) = 0.5.
    for (auto [distance, gain] : {std::pair{0.5f, 1.0f}, {3, 0.5f}, {5, 0}, {9, 0}}) {
        latest.GetTransform().SetPosition({distance, 0, 0});
        EXPECT_FLOAT_EQ(Audio::Playing().at(0).gain, gain);
    }
    // Hearing falls back to the earlier listener, two units away, so the gain becomes (5 - 2) / 4
    // = 0.75.
    latest.SetEnabled(false);
    EXPECT_FLOAT_EQ(Audio::Playing().at(0).gain, 0.75f);
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(AudioTest, VolumeTweensTurnASourceAndTheMasterAndEndWithTheirSource) {
    AudioSource& source = Spawn<AudioSource>();
    tween::Volume(source, 0.2f, 1).Ease(Ease::Linear);
    tween::Volume(AudioMixer::Master(), -20, 1).Ease(Ease::Linear);
    RunFor(0.5f);
    // Halfway from 1 to 0.2 is 0.6. The tolerances here and for the mixer are a little more than
    // one frame's change.
    EXPECT_NEAR(source.volume, 0.6f, 0.02f);
    EXPECT_NEAR(AudioMixer::Master().MasterVolume(), -10, 0.4f);
    RunFor(0.5f);
    EXPECT_FLOAT_EQ(source.volume, 0.2f);
    EXPECT_FLOAT_EQ(AudioMixer::Master().MasterVolume(), -20);

    tween::Volume(source, 1, 1);
    Destroy(source.GetObject());
    // Runs past the tween's full length after its source is gone; a tween that kept going would
    // write to a destroyed component.
    RunFor(1);
}

class LoopbackTest : public support::WorldTest {
protected:
    void SetUp() override {
        auto device = AudioDevice::OpenLoopback();
        ASSERT_TRUE(device);
        // Ownership moves to Audio on the next line, so this raw pointer is good for as long as
        // Audio keeps the device.
        _device = device.get();
        Audio::SetDevice(std::move(device));
        _beep->Samples();
    }

    /// The loudness of the left and right channels over a tenth of a second, once changes have faded in.
    Vector2 Listen() {
        Step(12);
        // This block is thrown away: it carries the fade from the old volume to the new, which
        // would spoil the measurement.
        _device->Render(0.1f);
        const std::vector<float> samples = _device->Render(0.1f);
        Vector2 power(0);
        // Samples are interleaved, left at even indices and right at odd ones. Each channel
        // therefore has half the samples, which is the divisor for the root mean square below.
        for (size_t i = 0; i < samples.size(); ++i) power[i % 2] += samples[i] * samples[i];
        return glm::sqrt(power / (samples.size() / 2.0f));
    }

    AudioDevice* _device = nullptr;
    std::shared_ptr<AudioClip> _beep = Beep(0.3f);
};

TEST_F(LoopbackTest, ALoopIsHeardUnlessMutedTurnedDownOrStopped) {
    AudioSource& source = Spawn<AudioSource>();
    source.clip = _beep;
    source.loop = true;
    EXPECT_EQ(Listen().x, 0);
    source.Play();
    const float full = Listen().x;
    EXPECT_GT(full, 0.05f);

    source.mute = true;
    EXPECT_LT(Listen().x, 1e-5f);
    source.mute = false;
    AudioMixer::Master().SetMasterVolume(-20);
    // -20 dB is a tenth of the amplitude, since 10^(-20/20) = 0.1.
    EXPECT_NEAR(Listen().x, full / 10, full / 100);
    AudioMixer::Master().SetMasterVolume(AudioMixer::kSilence);
    EXPECT_LT(Listen().x, 1e-5f);
    // Turns the master up again so that the silence measured next comes from Stop and not from the
    // mixer.
    AudioMixer::Master().SetMasterVolume(-20);
    source.Stop();
    EXPECT_LT(Listen().x, 1e-5f);
}

TEST_F(LoopbackTest, OneShotsAddUpComeFromTheirSideAndFreeTheirChannels) {
    Spawn<AudioListener>();
    AudioSource& source = Spawn<AudioSource>();
    source.PlayOneShot(_beep);
    const float single = Listen().x;
    Listen();
    // Plays 80 one-shots in all, so channels that were not given back would pile up or run out.
    // Identical beeps started together add to twice the amplitude.
    for (int round = 0; round < 40; ++round) {
        source.PlayOneShot(_beep);
        source.PlayOneShot(_beep);
        ASSERT_NEAR(Listen().x, 2 * single, 0.1f * single);
        // Renders another 0.2 seconds, which takes the 0.3-second beeps past their end before the
        // next round.
        Listen();
    }

    AudioSource::PlayClipAtPoint(_beep, {3, 0, 0});
    const Vector2 heard = Listen();
    // The clip sits to the right of a listener at the origin facing along z, so the right channel,
    // y, must be clearly louder.
    EXPECT_GT(heard.y, 1.5f * heard.x);
}

}  // namespace

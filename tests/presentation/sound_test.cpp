/*
 * Plays sounds, music and haptics through two singletons and through components on scene objects,
 * and checks what the player would hear or feel. The tests switch the sound, music and haptics
 * settings through Persist() and then read the result in one of two ways. Gains shows the copies
 * playing at that moment, while TakeSounds hands over the sounds started since its last call and
 * so empties its log. Haptics counts are running totals, so a later check in a test includes the
 * earlier pulses.
 */
#include "content/art/sounds.h"
#include "content/templates/effects.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "presentation/audio/audio_source_controller.h"
#include "presentation/audio/audio_source_player.h"
#include "presentation/audio/feedback_player.h"
#include "presentation/audio/sound_manager.h"
#include "support/game_test.h"

namespace game {
namespace {

using content::SoundClip;
using engine::SceneObject;
using testing::ElementsAre;
using testing::FloatEq;
using testing::IsEmpty;

class SoundTest : public support::GameTest {
protected:
    static SoundManager& Sounds() { return *SoundManager::Instance(); }
    static FeedbackManager& Feedback() { return *FeedbackManager::Instance(); }

    /// How loud each playing copy of a clip is.
    static std::vector<float> Gains(std::string_view clip) {
        // A muted copy is still listed, with gain 0, so ElementsAre(0) means "running but silent"
        // and IsEmpty means "not playing at all".
        std::vector<float> gains;
        for (const auto& heard : engine::Audio::Playing()) {
            if (heard.clip == clip) gains.push_back(heard.gain);
        }
        return gains;
    }
};

TEST_F(SoundTest, EverySoundThatTheCodeNamesIsListed) {
    for (const char* id :
         {"button", "click", "camera", "stack", "money", "money_collect", "gold", "popup", "pop", "fight_start",
          "fight_win", "kick", "punch_1", "punch_4", "punch_6", "finger_click", "prison", "cave", "training_music"}) {
        // An id missing from the sound list starts nothing, so a dropped entry shows up here as an
        // empty log.
        Sounds().PlaySound(id);
        EXPECT_THAT(TakeSounds(), ElementsAre(id));
    }
}

TEST_F(SoundTest, OneShotsGoByTheListAndTheSetting) {
    // Two entries share the id "a" and two share the clip "pop", which separates lookup by id from
    // lookup by clip.
    Sounds().sounds = {{"a", SoundClip("pop"), 0.5f}, {"a", SoundClip("gold"), 1}, {"b", SoundClip("pop"), 0.25f}};
    const auto playAll = [] {
        Sounds().PlaySound("a", -1);
        Sounds().PlaySound("a", 0.3f);
        Sounds().PlaySound("b", engine::kZero);
        Sounds().PlaySound(SoundClip("pop"));
        Sounds().PlaySound("unlisted");
        Sounds().PlaySound(SoundClip("kick"));
    };
    playAll();
    // By id the first entry wins, and -1 means the listed volume: 0.5, then the explicit 0.3, then
    // 0.25 for "b". By clip every entry holding it sounds, which adds 0.5 and 0.25.
    EXPECT_THAT(Gains("pop"), ElementsAre(0.5f, 0.3f, 0.25f, 0.5f, 0.25f));
    // Five sounds in all are the five pops above, so "gold", the unlisted id and the unlisted clip
    // "kick" started nothing.
    EXPECT_EQ(TakeSounds().size(), 5u);

    Persist().SetSoundsEnabled(false);
    playAll();
    EXPECT_THAT(TakeSounds(), IsEmpty());
}

TEST_F(SoundTest, RequestsInEveryFramePlayOncePerWindow) {
    Sounds().PlaySoundWithDelay("money", 3);
    int ticks = 0;
    // Five seconds of frames with a 2 second window let a request through at 0, 2 and 4 seconds.
    // The delayed "money" falls at 3, between the second and third pop.
    for (int frame = 0; frame < 5 * 60; ++frame) {
        Sounds().GenerateContinuousSound("pop", 2);
        ticks += Feedback().GenerateContinuousHaptic("steal", 2);
        Step();
    }
    EXPECT_THAT(TakeSounds(), ElementsAre("pop", "pop", "money", "pop"));
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(Haptics("LightImpact"), 3);
}

TEST_F(SoundTest, MusicFadesBetweenTracksAndFollowsTheSetting) {
    Sounds().sounds = {{"prison", SoundClip("prison"), 0.5f}, {"cave", SoundClip("cave"), 0.25f}};
    Sounds().PlayDayCycleTheme();
    RunFor(2.1f);
    EXPECT_THAT(Gains("prison"), ElementsAre(FloatEq(0.5f)));

    Persist().SetIsNight(true);
    Sounds().PlayDayCycleTheme();
    RunFor(0.5f);
    // The old track is still fading out half a second after the switch, so it is quieter but has
    // not yet given way to the new one.
    EXPECT_THAT(Gains("prison"), ElementsAre(testing::Lt(0.4f)));

    Persist().SetMusicEnabled(false);
    RunFor(2);
    EXPECT_THAT(Gains("prison"), ElementsAre(0));

    // Music resumes with the track asked for last, not the one that was fading when the setting
    // went off. It is at its listed 0.25 within 0.2 seconds.
    Persist().SetMusicEnabled(true);
    RunFor(0.2f);
    EXPECT_THAT(Gains("prison"), IsEmpty());
    EXPECT_THAT(Gains("cave"), ElementsAre(FloatEq(0.25f)));
}

TEST_F(SoundTest, ATrackStartedByClipComesBackAndAnUnlistedOneIsSilence) {
    Sounds().sounds = {{"ring", SoundClip("slap_music"), 0.5f}};
    Sounds().PlayMusic(SoundClip("slap_music"), 0.1f);
    Persist().SetMusicEnabled(false);
    Persist().SetMusicEnabled(true);
    RunFor(0.2f);
    EXPECT_TRUE(Sounds().musicSource->IsPlaying());
    // The track was started by clip, yet it returns at the volume of the list entry that holds
    // this clip.
    EXPECT_FLOAT_EQ(Sounds().musicSource->volume, 0.5f);

    Sounds().PlayMusic("unlisted", 0.1f);
    RunFor(0.3f);
    EXPECT_FALSE(Sounds().musicSource->IsPlaying());
}

TEST_F(SoundTest, ASceneLoadBringsTheMasterVolumeBack) {
    Sounds().mixer->SetMasterVolume(-40);
    engine::Scenes::Register("Empty", [](engine::Scene&) {});
    engine::Scenes::LoadNow("Empty", engine::LoadMode::Additive);
    // The volume comes back with a delay: it is untouched at 0.45 seconds and restored by 1.05
    // seconds after the load.
    RunFor(0.45f);
    EXPECT_EQ(Sounds().mixer->MasterVolume(), -40);
    RunFor(0.6f);
    EXPECT_EQ(Sounds().mixer->MasterVolume(), 0);
}

TEST_F(SoundTest, APositionedLoopIsMutedByTheSettingAndResetBySwitchingItOff) {
    SceneObject& washer = Build("Washer", [](SceneObject& root) { content::effects::SoundLoop(root, "washer"); });
    auto& effect = *washer.GetComponent<AudioSource3DSoundEffect>();
    Persist().SetSoundsEnabled(false);
    // With sounds off the loop still starts, but at gain 0.
    effect.PlayEffect();
    EXPECT_THAT(Gains("washer"), ElementsAre(0));

    Persist().SetSoundsEnabled(true);
    washer.SetActive(false);
    washer.SetActive(true);
    EXPECT_THAT(Gains("washer"), ElementsAre(0.5f));

    // Turning the setting off and on again leaves the loop at gain 0. Its volume returns when the
    // object is deactivated and reactivated, as in the step before.
    Persist().SetSoundsEnabled(false);
    Persist().SetSoundsEnabled(true);
    EXPECT_THAT(Gains("washer"), ElementsAre(0));
}

TEST_F(SoundTest, SoundEffectsAndPlayersRespectVolumeAndSetting) {
    SceneObject& object = SceneObject::Create("Speaker");
    auto& quiet = content::effects::AnySound(object, {"pop"});
    // No volume is assigned, so the override applies 0 and the pop is started but silent. The
    // effect with an empty clip list adds nothing.
    quiet.overrideSoundVolume = true;
    quiet.PlayEffect();
    content::effects::AnySound(object, {}).PlayEffect();
    EXPECT_THAT(Gains("pop"), ElementsAre(0));

    auto& hum = object.AddComponent<ContinuousSoundEffect>();
    auto& player = object.AddComponent<AudioSourcePlayer>();
    // Both components share one source. As the player has already started it, the continuous
    // effect does not start "conveyor" a second time.
    player.audioSource = hum.audioSource = object.AddComponent<engine::AudioSource>();
    player.PlayClip(SoundClip("conveyor"));
    hum.PlayEffect();
    EXPECT_THAT(TakeSounds(), ElementsAre("pop", "conveyor"));

    Persist().SetSoundsEnabled(false);
    hum.PlayEffect();
    player.PlayClip(SoundClip("conveyor"));
    EXPECT_THAT(Gains("conveyor"), IsEmpty());
}

TEST_F(SoundTest, HapticsFollowTheirOwnSetting) {
    Feedback().GenerateHaptic(HapticType::SoftImpact);
    Feedback().GenerateHaptic(HapticType::None);
    // A long haptic of zero length produces no call, just like the None type.
    Feedback().GenerateLongHaptic(0, 1, 1);
    EXPECT_THAT(platform::LocalHaptics::Instance().calls.Names(), ElementsAre("SoftImpact"));

    Step();
    Feedback().GenerateLongHaptic(0.49f, 1, 1);
    RunFor(1);
    // At 60 steps a second 0.49 seconds is 29.4 steps, which comes out as 30 pulses.
    EXPECT_EQ(Haptics("Emphasis"), 30);

    Persist().SetHapticsEnabled(false);
    Feedback().PlaySelectFeedback();
    EXPECT_FALSE(Feedback().GenerateContinuousHaptic("steal", 5));
    // The select feedback keeps its button sound when haptics are off; only the vibration is
    // dropped.
    EXPECT_THAT(TakeSounds(), ElementsAre("button"));
    EXPECT_EQ(Haptics("Selection"), 0);

    Persist().SetHapticsEnabled(true);
    // The request refused above did not open a 5 second window, otherwise this one with the same
    // key would be refused too.
    EXPECT_TRUE(Feedback().GenerateContinuousHaptic("steal", 5));
}

TEST_F(SoundTest, FeedbackPlayersPlayNothingWithoutHapticsAndNoAudioWithoutSound) {
    SceneObject& object = SceneObject::Create("Feedbacks");
    auto& audio = object.AddComponent<FeedbackComponent<AudioSourceFeedback>>();
    audio.source = object.AddComponent<engine::AudioSource>();
    audio.source->clip = SoundClip("pop");
    auto& components = object.AddComponent<ComponentFeedbackPlayer>();
    components.feedbacks = {audio, object.AddComponent<FeedbackComponent<HapticPresetFeedback>>()};
    auto& records = object.AddComponent<FeedbackPlayer>();
    // This player owns a separate feedback built from the component, while the component player
    // above refers to components on the object.
    records.feedbacks.push_back(std::make_unique<AudioSourceFeedback>(audio));
    records.feedbacks.push_back(std::make_unique<HapticPresetFeedback>());

    struct Case {
        bool haptics, sound;
        size_t heard;
        int feltSoFar;
    };
    // Haptics gate the whole player, audio included, so the first case yields nothing. With
    // haptics on, each of the two players adds one vibration per case, and one sound if sounds are
    // on: 0, 2, then 4 felt.
    for (const Case& each : {Case{false, true, 0, 0}, Case{true, false, 0, 2}, Case{true, true, 2, 4}}) {
        Persist().SetHapticsEnabled(each.haptics);
        Persist().SetSoundsEnabled(each.sound);
        FeedbackPlayerExtensions::PlayEnabledFeedbacks(records);
        FeedbackPlayerExtensions::PlayFeedbacksHapticEnabled(components);
        EXPECT_EQ(TakeSounds().size(), each.heard);
        EXPECT_EQ(Haptics("Selection"), each.feltSoFar);
    }
}

}  // namespace
}  // namespace game

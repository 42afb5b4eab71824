/*
 * Keeps the list of playing voices and moves them along on its own clock, so that sounds begin and
 * end alike with or without a device. Start adds a voice, and each Effects phase works out its mix
 * anew from the listener and source, passes it to the device if there is one, and drops the voice
 * once its clip is over. A new voice therefore reaches the device in the next Effects phase, not
 * in Start.
 */
#include "engine/audio/audio.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/world/transform.h"
#include "engine/world/world.h"

namespace engine {
namespace {

/// Sounds at a point carry far, because the listener rides on a camera well above the action.
constexpr float kPointMinDistance = 10;
constexpr float kPointMaxDistance = 45;

float LinearRolloff(float distance, float min, float max) {
    // Testing the minimum first also keeps equal bounds away from the division. Bounds of 10 and
    // 45 give 0.5 at 27.5.
    if (distance <= min) return 1;
    return distance >= max ? 0 : 1 - InverseLerp(min, max, distance);
}

float Rolloff(const AudioSource& source, float distance) {
    if (source.rolloff == AudioRolloff::Linear || distance <= source.minDistance) {
        return LinearRolloff(distance, source.minDistance, source.maxDistance);
    }
    // Falls with the inverse of the distance and stays level beyond the maximum: with bounds of 2
    // and 20 it is 0.5 at 4, and 0.1 from 20 on, never silent.
    return source.minDistance / std::min(distance, source.maxDistance);
}

}  // namespace

void Audio::SetDevice(std::unique_ptr<AudioDevice> device) {
    Audio& audio = World::Get<Audio>();
    audio._device = std::move(device);
    // Channel numbers belong to the old device. Without one, a voice is played afresh on the new
    // device by the next Output.
    for (Voice& voice : audio._voices) voice.channel = AudioDevice::kNoChannel;
}

std::vector<Audio::Heard> Audio::Playing() {
    const Audio& audio = World::Get<Audio>();
    std::vector<Heard> heard;
    for (const Voice& voice : audio._voices) heard.push_back({voice.clip->Name(), audio.MixOf(voice).gain});
    return heard;
}

Event<const Audio::Heard&>& Audio::OnStarted() { return World::Get<Audio>()._onStarted; }

void Audio::Run(Phase phase) {
    if (phase != Phase::Effects) return;
    // The test itself advances the voice; erase_if calls it once for each.
    std::erase_if(_voices, [this](Voice& voice) { return !Advance(voice, Time::RealDelta()); });
}

void Audio::Start(Voice voice) {
    if (!voice.clip) return;
    // Asks early and ignores the answer, since Output asks again until the clip is ready.
    if (_device) voice.clip->Prepare();
    _voices.push_back(voice);
    _onStarted.Raise({voice.clip->Name(), MixOf(voice).gain});
}

void Audio::Stop(const AudioSource& source, OneShots oneShots) {
    std::erase_if(_voices, [&](const Voice& voice) {
        // Voices at a point have no source, so they never match and play to their end.
        if (voice.source != &source || (voice.isOneShot && oneShots == OneShots::Keep)) return false;
        if (_device) _device->Stop(voice.channel);
        return true;
    });
}

bool Audio::IsPlaying(const AudioSource& source) const {
    return std::ranges::any_of(_voices, [&](const Voice& voice) { return voice.source == &source; });
}

bool Audio::Advance(Voice& voice, float seconds) {
    const VoiceMix mix = MixOf(voice);
    // Comes before the time moves, so even a clip shorter than one frame is put out once.
    if (_device) Output(voice, mix);
    // Time is measured within the clip: 0.5 seconds at pitch 2 cover 1 second of it. At pitch 0
    // the voice stands still and stays in the list.
    voice.time += seconds * mix.pitch;
    if (mix.loop) voice.time = Repeat(voice.time, voice.clip->Length());
    // The device may lag a little, so a finished voice's channel is left to run out by itself.
    return mix.loop || !Time::HasElapsed(voice.time, voice.clip->Length());
}

VoiceMix Audio::MixOf(const Voice& voice) const {
    const AudioSource* source = voice.source;
    Vector3 offset = kZero;
    if (!_listeners.empty()) {
        const Transform& ears = _listeners.back()->GetTransform();
        const Vector3 position = source ? source->GetTransform().Position() : voice.point;
        // Turned into the listener's own axes, so that x tells left from right whichever way it
        // faces. With no listener the offset stays zero and distance takes nothing away.
        offset = ears.InverseTransformDirection(position - ears.Position());
    }

    VoiceMix mix{.gain = voice.volume * AudioMixer::Master().Gain(), .pan = Normalized(offset).x};
    if (!source) {
        mix.gain *= LinearRolloff(Length(offset), kPointMinDistance, kPointMaxDistance);
        return mix;
    }
    // The blend decides how much distance counts: a rolloff of 0.2 at blend 0.5 gives 0.6. A muted
    // voice still runs on, so it is further along when unmuted.
    mix.gain *=
        source->mute ? 0 : Clamp01(source->volume) * Lerp(1, Rolloff(*source, Length(offset)), source->spatialBlend);
    // A spread of 90 halves the pan, and 180 centres the sound.
    mix.pan *= Clamp01(source->spatialBlend) * (1 - Clamp01(source->spread / 180));
    mix.pitch = std::max(source->pitch, 0.0f);
    // A one-shot ends by itself even on a looping source.
    mix.loop = source->loop && !voice.isOneShot;
    return mix;
}

void Audio::Output(Voice& voice, const VoiceMix& mix) {
    if (voice.channel != AudioDevice::kNoChannel) return _device->Update(voice.channel, mix);
    // A clip that is heard for the first time starts once it is rendered, late rather than without its attack.
    if (voice.clip->Prepare()) voice.channel = _device->Play(voice.clip, mix);
}

}  // namespace engine

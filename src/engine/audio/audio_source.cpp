/*
 * Turns calls on a source into voices of the world's Audio, which keeps all the playback state.
 */
#include "engine/audio/audio_source.h"

#include <utility>

#include "engine/audio/audio.h"
#include "engine/world/world.h"

namespace engine {

void AudioSource::Play() {
    if (!IsActiveAndEnabled()) return;
    Audio& audio = World::Get<Audio>();
    // Ends the clip's earlier voice first, so a second Play restarts it instead of doubling it.
    audio.Stop(*this, Audio::OneShots::Keep);
    audio.Start({.clip = clip, .source = this});
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
    if (!IsActiveAndEnabled()) return;
    World::Get<Audio>().Start({.clip = std::move(oneShot), .source = this, .volume = volumeScale, .isOneShot = true});
}

void AudioSource::Stop() { World::Get<Audio>().Stop(*this, Audio::OneShots::Stop); }

bool AudioSource::IsPlaying() const { return World::Get<Audio>().IsPlaying(*this); }

void AudioSource::PlayClipAtPoint(std::shared_ptr<AudioClip> oneShot, Vector3 position, float volume) {
    // The voice has no source, so no component's enabled state is checked here.
    World::Get<Audio>().Start({.clip = std::move(oneShot), .point = position, .volume = volume, .isOneShot = true});
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

}  // namespace engine

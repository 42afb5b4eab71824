#pragma once

#include <memory>

#include "engine/world/component.h"

namespace engine {

class AudioClip;

enum class AudioRolloff { Linear, Inverse };

/// Plays its clip, and any number of one-shots beside it. Its fields may be changed while it plays. Disabling it
/// stops everything. Sound runs in real time, whatever the time scale.
class AudioSource : public Component {
public:
    AudioSource() { executionOrder = kEngineOrder; }

    std::shared_ptr<AudioClip> clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    /// A muted source plays on unheard.
    bool mute = false;
    bool playOnEnable = false;

    /// At 0 it is heard alike everywhere; at 1 it fades with distance and comes from its side.
    float spatialBlend = 0;
    /// How wide it seems, in degrees: at 180 it comes from no side at all.
    float spread = 0;
    AudioRolloff rolloff = AudioRolloff::Linear;
    /// Full volume within the first distance; a linear roll-off reaches silence at the second.
    float minDistance = 1;
    float maxDistance = 40;

    /// Plays the clip from its start. Does nothing without a clip or while the source is not enabled.
    void Play();
    /// Plays a clip once, over whatever else is playing, at this share of the source's volume.
    void PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale = 1);
    /// Stops the clip and the one-shots.
    void Stop();
    /// Whether the clip or any one-shot is still playing.
    bool IsPlaying() const;

    /// Plays a clip once at a place in the world, with no source of its own.
    static void PlayClipAtPoint(std::shared_ptr<AudioClip> oneShot, Vector3 position, float volume = 1);

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
};

}  // namespace engine

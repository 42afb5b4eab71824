#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/core/event.h"
#include "engine/math/math.h"
#include "engine/world/system.h"

namespace engine {

class AudioListener;
class AudioSource;

/// Keeps track of every sound that plays and of how loud it is. A device, if there is one, only mirrors this, so
/// the game behaves the same without one.
class Audio : public System {
public:
    /// What is heard of one playing clip. The gain includes volume, mute, distance and the master volume.
    struct Heard {
        std::string clip;
        float gain;
    };

    /// Plays through this device from now on; null plays silently, as at the start.
    static void SetDevice(std::unique_ptr<AudioDevice> device);

    /// Everything that is playing, oldest first.
    static std::vector<Heard> Playing();
    /// Raised whenever a clip starts.
    static Event<const Heard&>& OnStarted();

private:
    friend class AudioListener;
    friend class AudioSource;

    enum class OneShots { Keep, Stop };

    struct Voice {
        std::shared_ptr<AudioClip> clip;
        /// Without a source, the voice plays at `point`.
        Ref<AudioSource> source;
        Vector3 point = kZero;
        float volume = 1;
        bool isOneShot = false;
        float time = 0;
        AudioDevice::Channel channel = AudioDevice::kNoChannel;
    };

    void Run(Phase phase) override;

    void Start(Voice voice);
    void Stop(const AudioSource& source, OneShots oneShots);
    bool IsPlaying(const AudioSource& source) const;

    /// Answers whether the voice plays on.
    bool Advance(Voice& voice, float seconds);
    VoiceMix MixOf(const Voice& voice) const;
    void Output(Voice& voice, const VoiceMix& mix);

    std::vector<Voice> _voices;
    std::vector<AudioListener*> _listeners;
    std::unique_ptr<AudioDevice> _device;
    Event<const Heard&> _onStarted;
};

}  // namespace engine

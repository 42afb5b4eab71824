/*
 * Builds volume tweens from a getter and a setter that run long after these calls return.
 */
#include "engine/audio/audio_tweens.h"

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"

namespace engine::tween {

Tween Volume(AudioSource& source, float to, float seconds) {
    // The lambdas copy this Ref, so they don't depend on the parameter.
    const Ref<AudioSource> target = source;
    return Float(
        &source, [target] { return target->volume; }, [target](float volume) { target->volume = volume; }, to, seconds);
}

Tween Volume(AudioMixer& mixer, float decibels, float seconds) {
    // Stepping in decibels changes the gain by equal ratios, not equal amounts.
    return Float(&mixer, std::bind_front(&AudioMixer::MasterVolume, &mixer),
                 std::bind_front(&AudioMixer::SetMasterVolume, &mixer), decibels, seconds);
}

}  // namespace engine::tween

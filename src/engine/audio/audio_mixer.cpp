/*
 * Defines the master mixer asset and turns its decibels into a gain factor.
 */
#include "engine/audio/audio_mixer.h"

#include <cmath>

namespace engine {

AudioMixer& AudioMixer::Master() {
    return Assets::Define<AudioMixer>("Master", [](AudioMixer&) {});
}

// -20 gives 0.1. At -80 the power would still be 0.0001, hence the explicit 0.
float AudioMixer::Gain() const { return _decibels <= kSilence ? 0 : std::pow(10.0f, _decibels / 20); }

}  // namespace engine

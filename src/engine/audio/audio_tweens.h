#pragma once

#include "engine/tween/tween.h"

namespace engine {

class AudioMixer;
class AudioSource;

namespace tween {

/// Turns a source's volume, as a factor, towards a value.
Tween Volume(AudioSource& source, float to, float seconds);
/// Turns the mixer's master volume, in decibels, towards a value.
Tween Volume(AudioMixer& mixer, float decibels, float seconds);

}  // namespace tween
}  // namespace engine

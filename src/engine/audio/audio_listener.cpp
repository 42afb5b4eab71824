/*
 * Keeps Audio's list of enabled listeners in the order they were enabled, the latest last.
 */
#include "engine/audio/audio_listener.h"

#include "engine/audio/audio.h"
#include "engine/world/world.h"

namespace engine {

void AudioListener::OnEnable() { World::Get<Audio>()._listeners.push_back(this); }

void AudioListener::OnDisable() { std::erase(World::Get<Audio>()._listeners, this); }

}  // namespace engine

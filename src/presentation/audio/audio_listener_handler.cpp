/*
 * Listens for a scene start while enabled, and at the first one unsubscribes and turns the
 * listener off.
 */
#include "presentation/audio/audio_listener_handler.h"

#include "engine/audio/audio_listener.h"
#include "foundation/scenes/scene_loader.h"

namespace game {

void AudioListenerHandler::OnEnable() { SceneLoader::OnSceneStart.Add(this, &AudioListenerHandler::OnSceneStart); }
void AudioListenerHandler::OnDisable() { SceneLoader::OnSceneStart.Remove(this, &AudioListenerHandler::OnSceneStart); }

void AudioListenerHandler::OnSceneStart() {
    // Later scene starts are ignored until the component is enabled again.
    SceneLoader::OnSceneStart.Remove(this, &AudioListenerHandler::OnSceneStart);
    listener->SetEnabled(false);
}

}  // namespace game

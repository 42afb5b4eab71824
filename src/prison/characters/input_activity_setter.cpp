/*
 * Passes the changes of a game state on to the joystick once the scene has started. The scene
 * handler detaches itself when it runs, then subscribes to the listener and has it load its state.
 */
#include "prison/characters/input_activity_setter.h"

#include "foundation/managers/input_manager.h"
#include "foundation/scenes/scene_loader.h"
#include "foundation/states/game_state_listener.h"

namespace game {

void InputActivitySetter::OnStart() { SceneLoader::OnSceneStart.Add(this, &InputActivitySetter::OnSceneStart); }

void InputActivitySetter::OnDestroy() {
    SceneLoader::OnSceneStart.Remove(this, &InputActivitySetter::OnSceneStart);
    if (inputActivityListener) inputActivityListener->onStateUpdated.Remove(this, &InputActivitySetter::OnStateUpdated);
}

void InputActivitySetter::OnSceneStart() {
    SceneLoader::OnSceneStart.Remove(this, &InputActivitySetter::OnSceneStart);
    inputActivityListener->onStateUpdated.Add(this, &InputActivitySetter::OnStateUpdated);
    // Called after subscribing, so that an update raised by this load is not missed.
    inputActivityListener->ForceLoadActivity();
}

void InputActivitySetter::OnStateUpdated(bool state) {
    // Looked up at the first update and then kept.
    if (!inputManager) inputManager = InputManager::Instance();
    inputManager->SetJoystickActive(state);
}

}  // namespace game

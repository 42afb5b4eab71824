#pragma once

#include "engine/world/component.h"

namespace game {

class GameStateListener;
class InputManager;

/// Switches the movement joystick with a game state, from the moment that the level has started.
class InputActivitySetter : public engine::Component {
public:
    // Authored.
    engine::Ref<GameStateListener> inputActivityListener;
    /// When left empty, the resident one.
    engine::Ref<InputManager> inputManager;

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnSceneStart();
    void OnStateUpdated(bool state);
};

}  // namespace game

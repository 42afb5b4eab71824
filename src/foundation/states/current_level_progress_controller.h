#pragma once

#include "engine/world/component.h"

namespace game {

class GameStateInvoker;
class GameStateListener;

/// Raises two progress flags the first time that a listener holds after enabling.
class CurrentLevelProgressController : public engine::Component {
public:
    // Authored.
    engine::Ref<GameStateInvoker> levelStateInvoker;
    engine::Ref<GameStateInvoker> currentLevelStateInvoker;
    engine::Ref<GameStateListener> stateListener;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStateUpdated(bool state);
    void StopListening();
};

}  // namespace game

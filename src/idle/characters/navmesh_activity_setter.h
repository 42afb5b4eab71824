#pragma once

#include "engine/world/component.h"

namespace engine {
class NavAgent;
}

namespace game {

class GameStateListener;

/// Switches an agent with a game state.
class NavmeshActivitySetter : public engine::Component {
public:
    // Authored.
    engine::Ref<engine::NavAgent> agent;
    engine::Ref<GameStateListener> agentListener;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStateUpdated(bool state);
};

}  // namespace game

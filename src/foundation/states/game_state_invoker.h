#pragma once

#include <vector>

#include "engine/world/component.h"
#include "foundation/states/game_state.h"

namespace game {

/// Raises and clears a flag on behalf of its owner.
class GameStateInvoker : public engine::Component {
public:
    inline static engine::Event<const GameStateData&, bool, float> OnStateChanged;

    // Authored.
    GameStateData gameStateData;
    /// Flags that exclude this one: raising it clears them.
    std::vector<GameStateData> inactiveStateData;

    bool LastState() const { return _lastState; }
    const std::string& ID() const { return gameStateData.gameState->stateId; }
    bool CanInvoke() const { return gameStateData.gameState != nullptr; }

    void SetActiveState(bool state, float value = 0);
    void SetActiveState(const GameStateData& data, bool state, float value = 0);
    /// Does nothing without a flag.
    void SetActiveState(engine::Ref<GameState> gameState, bool state, float value = 0);

    void InvokeState(const GameStateData& data, bool state, float value = 0);
    void InvokeInactiveStates(bool state);

private:
    bool _lastState = false;
};

}  // namespace game

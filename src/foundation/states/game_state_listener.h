#pragma once

#include <vector>

#include "engine/world/component.h"
#include "foundation/states/game_state.h"

namespace game {

/// One group of conditions, of which any or all must pass.
class GameStateActivityHandler {
public:
    GameStateActivityHandler() = default;
    GameStateActivityHandler(GameStateActivityType activityType, std::vector<GameStateData> conditions)
        : type(activityType), gameStateData(std::move(conditions)) {}

    // Authored.
    GameStateActivityType type = GameStateActivityType::AnyStateActive;
    std::vector<GameStateData> gameStateData;

    /// The result of the last check.
    bool IsStateActive() const { return _isStateActive; }
    void CheckStateByType() { CheckStateByType(gameStateData); }
    void CheckStateByType(const std::vector<GameStateData>& conditions);

private:
    void OnStateNotAny() { _isStateActive = true; }

    bool _isStateActive = false;
};

/// Watches groups of conditions over the flags, and reports when "all groups hold" changes.
class GameStateListener : public engine::Component {
public:
    engine::Event<bool> onStateUpdated;

    // Authored.
    std::vector<GameStateActivityHandler> activityHandlers;
    /// Evaluates only when enabled and when asked to.
    bool manualLoad = false;

    bool IsStateActive() const { return _isStateActive; }

    /// Evaluates, and reports also an unchanged result.
    void ForceLoadActivity() { LoadStateActivity(true); }
    void UnForceLoadActivity() { LoadStateActivity(false); }
    void LoadStateActivity(bool forceInvoke);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool StateActive();

    bool _isStateActive = false;
};

}  // namespace game

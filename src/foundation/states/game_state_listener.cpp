/*
 * Evaluates groups of flag conditions and reports when the combined result changes. Within a group
 * the type decides between any and all; the groups themselves must all hold.
 */
#include "foundation/states/game_state_listener.h"

#include <stdexcept>

#include "foundation/states/game_state_manager.h"

namespace game {

void GameStateActivityHandler::CheckStateByType(const std::vector<GameStateData>& conditions) {
    if (conditions.empty()) {
        // An empty list never reaches the manager, whatever the type.
        OnStateNotAny();
    } else if (type == GameStateActivityType::AnyStateActive) {
        _isStateActive = GameStateManager::Instance()->IsAnyStateValid(conditions);
    } else if (type == GameStateActivityType::AllStatesActive) {
        _isStateActive = GameStateManager::Instance()->AreAllStatesValid(conditions);
    } else {
        throw std::out_of_range("type");
    }
}

void GameStateListener::OnEnable() {
    ForceLoadActivity();
    if (!manualLoad) GameStateManager::OnStateChanged.Add(this, &GameStateListener::UnForceLoadActivity);
}

void GameStateListener::OnDisable() {
    GameStateManager::OnStateChanged.Remove(this, &GameStateListener::UnForceLoadActivity);
}

void GameStateListener::LoadStateActivity(bool forceInvoke) {
    const bool active = StateActive();
    // Unchanged results stay silent unless forced, so listeners hear changes and not every flag
    // event.
    if (!forceInvoke && active == _isStateActive) return;

    _isStateActive = active;
    onStateUpdated.Raise(active);
}

bool GameStateListener::StateActive() {
    for (GameStateActivityHandler& group : activityHandlers) {
        group.CheckStateByType();
        // The first inactive group settles the result, and later groups keep their previous state.
        // With no groups at all the result is true.
        if (!group.IsStateActive()) return false;
    }
    return true;
}

}  // namespace game

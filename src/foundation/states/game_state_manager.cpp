/*
 * Keeps the raised flags in a map from flag to value and answers conditions against it. Changes
 * arrive through GameStateInvoker's event while the component is enabled, or by direct calls. The
 * map is edited before OnStateChanged is raised, so a listener that queries back sees the new
 * flags. The event carries no detail, so a listener has to evaluate its conditions again.
 */
#include "foundation/states/game_state_manager.h"

#include <algorithm>

#include "foundation/extensions/number_extensions.h"
#include "foundation/states/game_state_invoker.h"

namespace game {

void GameStateManager::OnEnable() { GameStateInvoker::OnStateChanged.Add(this, &GameStateManager::SetActiveState); }
void GameStateManager::OnDisable() { GameStateInvoker::OnStateChanged.Remove(this, &GameStateManager::SetActiveState); }

void GameStateManager::SetActiveState(const GameStateData& gameStateData, bool state, float value) {
    if (!gameStateData.gameState) throw std::invalid_argument("No GameState is assigned to the flag being set.");

    if (state) {
        // Overwrites the value of a flag that is already held; a condition on that value may
        // change its result, hence the broadcast.
        _states[gameStateData.gameState] = value;
    } else if (_states.erase(gameStateData.gameState) == 0) {
        return;
    }
    TryInvokeStateChanged();
}

void GameStateManager::AddStates(const std::vector<engine::Ref<GameState>>& states) {
    const size_t before = _states.size();
    // A flag that is already held keeps its value: one held at 5 stays at 5, while a new one
    // starts at 0. The size therefore changes exactly when a flag was added.
    for (const auto& state : states) _states.try_emplace(state, 0.0f);
    if (_states.size() != before) TryInvokeStateChanged();
}

void GameStateManager::RemoveStates(const std::vector<engine::Ref<GameState>>& states) {
    const size_t before = _states.size();
    for (const auto& state : states) _states.erase(state);
    if (_states.size() != before) TryInvokeStateChanged();
}

void GameStateManager::ClearStates() {
    if (_states.empty()) return;

    std::erase_if(_states, [](const auto& held) { return !held.first->isPermanent; });
    TryInvokeStateChanged();
}

bool GameStateManager::IsStateActive(const GameStateData& condition) const {
    const auto held = _states.find(condition.gameState);
    // An absent flag meets only a condition that wants it inactive; type and value are then
    // ignored.
    if (held == _states.end()) return !condition.isActive;
    if (!condition.isActive) return false;

    switch (condition.type) {
        case ValueConditionType::Any: return true;
        case ValueConditionType::Equal: return NumberExtensions::IsApproximatelyEqual(condition.value, held->second);
        case ValueConditionType::GreaterOrEqual: return held->second >= condition.value;
        case ValueConditionType::LowerOrEqual: return held->second <= condition.value;
    }
    return false;
}

bool GameStateManager::IsAnyStateValid(const std::vector<GameStateData>& conditions) const {
    // An empty list gives false here, but true in AreAllStatesValid.
    return std::ranges::any_of(conditions, [this](const GameStateData& each) { return IsStateActive(each); });
}

bool GameStateManager::AreAllStatesValid(const std::vector<GameStateData>& conditions) const {
    return std::ranges::all_of(conditions, [this](const GameStateData& each) { return IsStateActive(each); });
}

std::string GameStateManager::LogString() const {
    std::string text = "Active game states:\n";
    for (const auto& [state, value] : _states) text += fmt::format("{} {}\n", state->stateId, value);
    return text;
}

}  // namespace game

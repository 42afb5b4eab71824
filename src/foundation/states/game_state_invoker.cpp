/*
 * Announces flag changes through a static event shared by all invokers, first its own flag, then
 * the clearing of those it excludes.
 */
#include "foundation/states/game_state_invoker.h"

namespace game {

void GameStateInvoker::SetActiveState(bool state, float value) { SetActiveState(gameStateData, state, value); }

void GameStateInvoker::SetActiveState(const GameStateData& data, bool state, float value) {
    InvokeState(data, state, value);
    InvokeInactiveStates(state);
}

void GameStateInvoker::SetActiveState(engine::Ref<GameState> gameState, bool state, float value) {
    // The exclusions still come from this invoker's own list, whichever flag is passed in.
    if (gameState) SetActiveState(GameStateData{gameState, state, ValueConditionType::Any, value}, state, value);
}

void GameStateInvoker::InvokeState(const GameStateData& data, bool state, float value) {
    OnStateChanged.Raise(data, state, value);
    // Updated after the event, so LastState() still gives the old state to listeners during it.
    _lastState = state;
}

void GameStateInvoker::InvokeInactiveStates(bool state) {
    if (!state) return;
    for (const GameStateData& excluded : inactiveStateData) OnStateChanged.Raise(excluded, false, 0);
}

}  // namespace game

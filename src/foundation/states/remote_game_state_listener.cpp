/*
 * Turns remote condition groups into the activity handlers that the base listener evaluates.
 * Loading replaces the former groups, evaluates them with a forced report, and then subscribes to
 * the manager's changes, after which evaluation is no longer forced.
 */
#include "foundation/states/remote_game_state_listener.h"

#include "foundation/states/game_state_manager.h"

namespace game {
namespace {

GameStateActivityHandler ToGroup(const RemoteGameStateData& remote) {
    using enum GameStateActivityType;
    if (remote.activityType != AnyStateActive && remote.activityType != AllStatesActive) {
        engine::Log::Error("Unknown remote activity_type {}: its group never holds.",
                           static_cast<int>(remote.activityType));
        return {AllStatesActive, {{.gameState = nullptr, .isActive = true}}};  // Nobody can raise a missing flag.
    }

    const GameStatesContainer& flags = GameStateManager::Instance()->DataContainer();
    std::vector<GameStateData> conditions;
    for (const RemoteStateContainer& condition : remote.states) {
        engine::Ref<GameState> flag;
        // An id that the container does not know drops only its own condition. The group is still
        // added, even if its list ends up empty.
        if (!flags.GetStateById(condition.state, flag)) continue;
        conditions.push_back({flag, condition.isActive, condition.type, condition.value});
    }
    return {remote.activityType, std::move(conditions)};
}

}  // namespace

void RemoteGameStateListener::LoadRemoteData(const RemoteStateData& data) {
    if (!data.IsValid()) return;

    activityHandlers.clear();
    for (const RemoteGameStateData& group : data.data) activityHandlers.push_back(ToGroup(group));
    // Forced, so that subscribers hear a result even when the new groups give the same one as the
    // old.
    ForceLoadActivity();
    Init();
}

void RemoteGameStateListener::LoadRemoteData(const std::optional<RemoteStateData>& data) {
    if (data) LoadRemoteData(*data);
}

void RemoteGameStateListener::Init() {
    // A second load must not subscribe again, or each flag change would be evaluated twice.
    if (std::exchange(_initialized, true)) return;
    GameStateManager::OnStateChanged.Add(this, &GameStateListener::UnForceLoadActivity);
}

void RemoteGameStateListener::OnDestroy() {
    GameStateManager::OnStateChanged.Remove(this, &GameStateListener::UnForceLoadActivity);
}

}  // namespace game

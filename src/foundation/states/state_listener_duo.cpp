/*
 * Joins a remote and a local listener with a logical and. A report from either one makes
 * OnStateUpdated read both stored results, keep the combination and pass it on.
 */
#include "foundation/states/state_listener_duo.h"

#include "foundation/states/remote_game_state_listener.h"

namespace game {

void StateListenerDuo::OnEnable() {
    remoteGameStateListener->onStateUpdated.Add(this, &StateListenerDuo::OnStateUpdated);
    gameStateListener->onStateUpdated.Add(this, &StateListenerDuo::OnStateUpdated);
}

void StateListenerDuo::OnDisable() {
    if (remoteGameStateListener) remoteGameStateListener->onStateUpdated.RemoveAll(this);
    if (gameStateListener) gameStateListener->onStateUpdated.RemoveAll(this);
}

void StateListenerDuo::LoadRemoteData(const RemoteStateData& data) {
    remoteGameStateListener->LoadRemoteData(data);
    // Runs after the remote load, so its forced report combines with the new remote result, and
    // comes even when empty data left the remote side silent.
    gameStateListener->ForceLoadActivity();
}

void StateListenerDuo::LoadRemoteData(const std::optional<RemoteStateData>& data) {
    LoadRemoteData(data.value_or(RemoteStateData()));
}

void StateListenerDuo::OnStateUpdated() {
    _isStateActive = remoteGameStateListener->IsStateActive() && gameStateListener->IsStateActive();
    onStateUpdated.Raise(_isStateActive);
}

}  // namespace game

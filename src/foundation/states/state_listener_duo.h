#pragma once

#include <optional>

#include "engine/world/component.h"

namespace game {

class GameStateListener;
class RemoteGameStateListener;
struct RemoteStateData;

/// Holds while both a remote and a local listener do, so it stays false until remote data is loaded.
class StateListenerDuo : public engine::Component {
public:
    /// Raised for every report of either listener, also when the result repeats.
    engine::Event<bool> onStateUpdated;

    // Authored.
    engine::Ref<RemoteGameStateListener> remoteGameStateListener;
    engine::Ref<GameStateListener> gameStateListener;

    bool IsStateActive() const { return _isStateActive; }
    void LoadRemoteData(const RemoteStateData& data);
    void LoadRemoteData(const std::optional<RemoteStateData>& data);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStateUpdated();

    bool _isStateActive = false;
};

}  // namespace game

#pragma once

#include <optional>

#include "foundation/states/game_state_listener.h"

namespace game {

/// A listener whose conditions come from the remote configuration. It is inert until they are loaded; from then on
/// it follows the flags, enabled or not.
class RemoteGameStateListener : public GameStateListener {
public:
    /// Absent or empty data changes nothing.
    void LoadRemoteData(const RemoteStateData& data);
    void LoadRemoteData(const std::optional<RemoteStateData>& data);
    void Init();

protected:
    void OnEnable() override {}
    void OnDisable() override {}
    void OnDestroy() override;

private:
    bool _initialized = false;
};

}  // namespace game

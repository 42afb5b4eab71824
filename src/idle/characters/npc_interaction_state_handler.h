#pragma once

#include "engine/world/component.h"

namespace game {

class GameStateListener;

/// Holds the switch that lets inmates start something with the player. Add it before its listener, or it misses the
/// listener's first report.
class NpcInteractionStateHandler : public engine::Component {
public:
    inline static bool isInteractionEnabled = false;

    // Authored.
    engine::Ref<GameStateListener> interactionEnableListener;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStateUpdated(bool state) { isInteractionEnabled = state; }
};

}  // namespace game

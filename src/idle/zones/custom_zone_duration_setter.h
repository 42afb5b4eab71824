#pragma once

#include "engine/world/component.h"

namespace game {

class GameStateListener;
class Zone;

/// Gives a zone its remote duration, which depends on whether the player is mopping.
class CustomZoneDurationSetter : public engine::Component {
public:
    // Authored.
    engine::Ref<GameStateListener> moppingListener;
    engine::Ref<Zone> zone;

    void LoadZoneDuration();

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game

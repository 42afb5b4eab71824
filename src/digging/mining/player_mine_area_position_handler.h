#pragma once

#include "engine/world/component.h"

namespace game {

class GameStateListener;
class PlayerBrain;

/// Keeps the player in the plane of the blocks while down in the tunnel.
class PlayerMineAreaPositionHandler : public engine::Component {
public:
    // Authored.
    engine::Ref<PlayerBrain> brain;
    engine::Ref<GameStateListener> activityListener;
    float targetZ = 11.447f;
    /// Above this height the player is left alone.
    float maxY = -5.8f;
    float lerpSpeed = 50;

    /// One frame's pull.
    void LoadZ();

private:
    void OnFrame() override;
};

}  // namespace game

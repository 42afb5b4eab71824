#pragma once

#include "engine/world/component.h"

namespace game {

class PlayerBrain;

/// What a guard sees. A player who walks into it by night drops money until he is out of it again.
class VisionTrigger : public engine::Component {
public:
    // Authored.
    /// Seconds between two drops.
    float interval = 0;

private:
    void OnFrame() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    bool _canSeePlayer = false;
    float _intervalCounter = 0;
    engine::Ref<PlayerBrain> _playerBrain;
};

}  // namespace game

#pragma once

#include "engine/world/component.h"

namespace engine {
class Rigidbody;
}

namespace game {

class Currency;

/// A find that sticks in a block. When the block breaks it drops, and a moment later flies to the player and pays one.
class GoldPiece : public engine::Component {
public:
    // Authored.
    /// The range of seconds for which it lies on the ground.
    engine::Vector2 delay{1.2f, 2.2f};
    engine::Ref<engine::Rigidbody> rb;
    engine::Ref<Currency> currency;

    /// Every other time, by chance.
    void DoShake();
    /// True lets it go.
    void ChangePhysicState(bool state);

private:
    void OnEnable() override;
    engine::Routine Collect();
    void FlyToPlayer();
    void Pay();

    bool _collectStarted = false;
};

}  // namespace game

#pragma once

#include "engine/world/component.h"

namespace engine {
class Rigidbody;
}

namespace game {

/// Something that is thrown at a fighter who falls: it is stopped, put where the throw starts and pushed at the target.
class PhysicsProjectileShooter : public engine::Component {
public:
    /// The target.
    inline static engine::Event<engine::Vector3> OnThrowRequested;
    /// The start and the target.
    inline static engine::Event<engine::Vector3, engine::Vector3> OnThrowFromRequested;

    // Authored.
    float forceMultiplier = 10;
    engine::Ref<engine::Rigidbody> rigid;

    /// From where the object is now. A target at the object itself gives no push.
    void HandleThrow(engine::Vector3 target);
    void HandleFromThrow(engine::Vector3 start, engine::Vector3 target);

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game

#pragma once

#include "engine/world/component.h"

namespace engine {
class SplineFollower;
}

namespace game {

/// The first pickaxe: it flies in along a path, then floats until the player walks into it.
class BoardingPickaxe : public engine::Component {
public:
    engine::Event<> OnPickup;

    // Authored.
    /// Off until it has arrived.
    engine::Ref<engine::Collider> collider;
    engine::Ref<engine::SplineFollower> splineController;

    void Show();
    void Hide(bool playSound);
    /// Wire it to the end of the path.
    void OnReached();
    void SetEnable();
    void FloatUpAndDown() { Float(-1); }

private:
    void OnEnable() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void Float(float direction);
};

}  // namespace game

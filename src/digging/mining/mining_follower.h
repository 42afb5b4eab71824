#pragma once

#include "engine/world/component.h"

namespace game {

/// A point that trails the digging player, within a range of heights.
class MiningFollower : public engine::Component {
public:
    // Authored.
    engine::Ref<engine::Transform> target;
    /// The lowest and the highest it goes.
    engine::Vector2 limitY{0};
    /// The follow rate across the ground, and in height.
    engine::Vector2 speed{0};

    void SetPositionInstant();

private:
    void OnCreate() override;
    void OnPhysicsStep() override;
};

}  // namespace game

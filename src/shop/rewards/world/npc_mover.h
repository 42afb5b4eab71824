#pragma once

#include <functional>

#include "engine/world/component.h"

namespace game {

class NavmeshMovementController;

/// The walker of a reward that arrives on foot: it walks from a start point to the reward's place and then stands at
/// rest under the reward again.
class NpcMover : public engine::Component {
public:
    // Authored.
    engine::Ref<NavmeshMovementController> navmeshMovement;
    /// The resting local turn, Euler degrees.
    engine::Vector3 rotationAxis{0, 180, 0};

    /// Held at `from` for a short while, then walks to `to`; on arrival it is back at rest and `onReached` runs.
    void MoveTo(engine::Vector3 from, engine::Vector3 to, std::function<void()> onReached);
    /// Stops any walk and stands at rest.
    void Reset();
    /// What a camera follows: the walking agent.
    engine::Transform& ShowPoint();

    /// The wait before it sets off.
    static constexpr float kStartDelay = 0.5f;

private:
    void Arrive(const std::function<void()>& onReached);
};

}  // namespace game

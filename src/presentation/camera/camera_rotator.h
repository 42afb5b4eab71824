#pragma once

#include <vector>

#include "engine/physics/rigidbody.h"
#include "engine/world/component.h"

namespace game {

/// A trigger at a corner of the tunnel: it turns the view, and puts the player into the new plane of digging.
/// Any collider sets it off, so only the player's may reach it.
class CameraRotator : public engine::Component {
public:
    /// The player's snap starts (true) or ends.
    inline static engine::Event<bool> OnSnapStateChanged;

    // Authored. The three lists run in step.
    std::vector<engine::Ref<engine::Transform>> points;
    std::vector<engine::Ref<engine::Transform>> playerPoints;
    std::vector<engine::BodyConstraints> freezeConstraints;
    /// True acts on entry, with the farthest point; false on leaving, with the closest.
    bool onTriggerEnter = false;

    void Rotate(const engine::Transform& playerTransform);

private:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace game

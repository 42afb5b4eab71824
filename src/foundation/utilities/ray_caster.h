#pragma once

#include <optional>
#include <string_view>

#include "engine/world/component.h"
#include "engine/world/layers.h"

namespace game {

/// A ray or line probe that reports, from one cast to the next, what enters, stays in and leaves it.
class RayCaster : public engine::Component {
public:
    enum class Direction { Forward, Backward, Up, Down };

    engine::Event<engine::Collider&> onRayEnter;
    engine::Event<engine::Collider&> onRayStay;
    engine::Event<engine::Collider&> onRayExit;

    // Authored.
    Direction direction = Direction::Forward;
    engine::Ref<engine::Transform> startTransform;
    engine::Ref<engine::Transform> endTransform;
    /// Added to a ray's start, in world axes.
    engine::Vector3 offset;
    float rayLength = 0;
    engine::LayerMask layerMask;

    // Both answer whether something was hit.
    bool CastRay();
    bool CastLine();

    /// The mask with the named layer's bit set; the top bit for a name that is no layer.
    static int GetLayerMask(std::string_view layerName, int existingMask = 0);

private:
    engine::Vector3 GetNormalizedDirection() const;
    bool ProcessCollision(engine::Ref<engine::Collider> collider);

    engine::Ref<engine::Collider> _previousCollider;
};

}  // namespace game

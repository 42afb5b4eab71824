/*
 * Casts a ray or a line and turns the collider it hits, or none, into enter, stay and exit events.
 * CastRay and CastLine both end in ProcessCollision and share _previousCollider, so mixing them on
 * one component compares a cast with the last one of either kind.
 */
#include "foundation/utilities/ray_caster.h"

#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "foundation/utilities/bitwise.h"

namespace game {
namespace {

engine::Ref<engine::Collider> ColliderOf(const std::optional<engine::RayHit>& hit) {
    return hit ? hit->collider : engine::Ref<engine::Collider>();
}

}  // namespace

bool RayCaster::CastRay() {
    const engine::Vector3 origin = startTransform->Position() + offset;
    return ProcessCollision(
        ColliderOf(engine::physics::Raycast(origin, GetNormalizedDirection(), rayLength, layerMask)));
}

bool RayCaster::CastLine() {
    return ProcessCollision(
        ColliderOf(engine::physics::Linecast(startTransform->Position(), endTransform->Position(), layerMask)));
}

int RayCaster::GetLayerMask(std::string_view layerName, int existingMask) {
    int layer = 0;
    // An empty name skips the comparison, so it cannot match a layer that has no name. With a name
    // found at layer 8 and an existing mask of 1, the result is 1 | 256 = 257.
    while (layer < engine::Layers::kCount - 1 && (layerName.empty() || engine::Layers::NameOf(layer) != layerName))
        ++layer;
    return Bitwise::SetBitValue(layer, existingMask);
}

engine::Vector3 RayCaster::GetNormalizedDirection() const {
    switch (direction) {
        case Direction::Forward: return startTransform->Forward();
        case Direction::Backward: return -startTransform->Forward();
        case Direction::Up: return startTransform->Up();
        case Direction::Down: return -startTransform->Up();
    }
    return engine::kZero;
}

bool RayCaster::ProcessCollision(engine::Ref<engine::Collider> collider) {
    if (collider && collider == _previousCollider) {
        onRayStay.Raise(*collider);
    } else {
        // Going straight from one collider to another raises the exit of the old before the enter
        // of the new; two misses in a row raise nothing.
        if (_previousCollider) onRayExit.Raise(*_previousCollider);
        if (collider) onRayEnter.Raise(*collider);
    }
    _previousCollider = collider;
    return collider != nullptr;
}

}  // namespace game

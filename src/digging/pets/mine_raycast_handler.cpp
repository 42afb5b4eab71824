/*
 * Answers two physics questions, where a ray first hits and whether a sphere is blocked, each with
 * its own set of layers.
 */
#include "digging/pets/mine_raycast_handler.h"

#include <array>

#include "engine/physics/physics.h"

namespace game {

using engine::LayerMask;
using engine::Vector3;

LayerMask MineRaycastHandler::GetHitLayerMask() { return LayerMask::Of({"Obstacle", "FragmentPre", "FragmentPost"}); }

// Differs from the hit mask in one layer: side walls block movement but not the ray, and obstacles
// the reverse.
LayerMask MineRaycastHandler::GetMovementBlockLayerMask() {
    return LayerMask::Of({"SideWall", "FragmentPre", "FragmentPost"});
}

std::optional<Vector3> MineRaycastHandler::GetHitPoint(Vector3 origin, Vector3 direction) {
    constexpr float kRayLength = 100;
    const auto hit = engine::physics::Raycast(origin, direction, kRayLength, GetHitLayerMask());
    return hit ? std::optional(hit->point) : std::nullopt;
}

bool MineRaycastHandler::HasBlock(Vector3 position, float radius) {
    // One slot is enough, because only whether something overlaps matters, not how many.
    std::array<engine::Ref<engine::Collider>, 1> found;
    return engine::physics::OverlapSphere(position, radius, found, GetMovementBlockLayerMask()) > 0;
}

}  // namespace game

/*
 * Places its object at the target, capped on each axis by the corner: a target at (500, 900) and a
 * corner at (400, 1000) give (400, 900).
 */
#include "presentation/widgets/bounded_follower.h"

#include <algorithm>

#include "engine/world/scene_object.h"

namespace game {

void BoundedFollower::OnAfterFrame() {
    const engine::Vector3 wanted = target->Position();
    const engine::Vector3 limit = corner->Position();
    GetTransform().SetPosition({std::min(wanted.x, limit.x), std::min(wanted.y, limit.y), 0});
}

}  // namespace game

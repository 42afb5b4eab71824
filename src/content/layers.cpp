/*
 * Builds the table of which physics layers meet. Install first cuts every pair, then Meets opens
 * the listed ones, so a new layer touches nothing until it gets a row.
 */
#include "content/layers.h"

#include "engine/physics/physics.h"

namespace content::layers {
namespace {

void Meets(std::string_view layer, std::initializer_list<std::string_view> others) {
    for (const std::string_view other : others) {
        engine::physics::SetLayersMeet(engine::Layers::Named(layer), engine::Layers::Named(other), true);
    }
}

}  // namespace

engine::LayerMask WalkableGeometry() { return engine::LayerMask::Of({kDefault, kSideWall, kObstacle, kShaftCover}); }

void Install() {
    // Must stay ahead of the rows below, because it would wipe the pairs they open.
    for (int layer = 0; layer < engine::Layers::kCount; ++layer) engine::physics::SetLayerMeetsOnly(layer, {});

    Meets(kDefault, {kDefault, kSideWall, kObstacle});
    Meets(kPlayer, {kDefault, kSideWall, kObstacle, kBlock, kShaftCover, kPlayerBlocker});
    // Adds to the row above and does not replace it, since Meets only switches pairs on.
    Meets(kPlayer, {kZone, kDoor, kRoom, kPlayerTrigger});
    Meets(kNpc, {kPlayerTouch, kZone, kDoor});
    Meets(kSensor, {kZone, kPickup, kBlock});
    Meets(kNpcSearch, {kNpc});
    Meets(kTheft, {kTheft});
    Meets(kLadderChecker, {kLadder});
    Meets(kDebris, {kDefault, kSideWall, kObstacle, kBlock});
    Meets(kPickup, {kDefault, kSideWall, kObstacle, kBlock});
    Meets(kCamera, {kViewBlocker});
}

}  // namespace content::layers

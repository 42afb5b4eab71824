#pragma once

#include <utility>
#include <vector>

#include "digging/mining/look_direction.h"
#include "engine/math/math.h"
#include "engine/world/asset.h"

namespace engine {
class Transform;
}

namespace game {

/// The angles, in degrees, that count as one direction.
struct LookRotationGroup {
    LookDirection direction = LookDirection::Up;
    std::vector<int> values = {};
};

class DirectionData : public engine::Asset {
public:
    std::vector<LookRotationGroup> group;
    float offset = 180;
};

/// Which way something faces on the screen.
namespace LookDetection {

/// The way from a point in the XY plane to the origin. A diagonal counts as vertical.
LookDirection TowardsOrigin(engine::Vector3 from);

/// By how far the camera's yaw is ahead of the target's, from 0 to 360.
LookRotationGroup GetLookRotationGroup(const engine::Transform& target, const engine::Transform& cameraTransform,
                                       const DirectionData& data);
/// The first of equals wins. Angles do not wrap: a table that wants 350 to count as 0 lists 360 too.
LookRotationGroup GetClosestLookRotationGroup(float diff, const DirectionData& data);
LookDirection GetLookDirection(const engine::Transform& target, const engine::Transform& cameraTransform,
                               const DirectionData& data);

// The direction's first angle; 0 when it has none.
int GetRotationValue(LookDirection direction, const DirectionData& data);
float GetValue(LookDirection direction, const DirectionData& data);

/// The direction from the target back to its parent's origin, or the forced one, with its angle.
std::pair<LookDirection, int> GetClosestLookGroup(const engine::Transform& target, const DirectionData& data,
                                                  bool forceDirection = false,
                                                  LookDirection direction = LookDirection::Up);

}  // namespace LookDetection
}  // namespace game

/*
 * Links directions and angles through the table in DirectionData. One way, the yaw between camera
 * and target is matched to the nearest listed angle, whose group gives the direction; the other
 * way, a direction gives the first angle of its group. TowardsOrigin works from a position alone
 * and needs no table.
 */
#include "presentation/camera/look_detection.h"

#include <algorithm>
#include <limits>

#include "engine/world/transform.h"

namespace game::LookDetection {

// The point (3, 1) lies to the right of the origin, so the way back is Left. For (2, 2) the strict
// test fails and y decides, giving Down; the origin itself gives Up.
LookDirection TowardsOrigin(engine::Vector3 from) {
    if (std::abs(from.x) > std::abs(from.y)) return from.x > 0 ? LookDirection::Left : LookDirection::Right;
    return from.y > 0 ? LookDirection::Down : LookDirection::Up;
}

LookRotationGroup GetLookRotationGroup(const engine::Transform& target, const engine::Transform& cameraTransform,
                                       const DirectionData& data) {
    const float diff = cameraTransform.EulerAngles().y - target.EulerAngles().y;
    // A camera yaw of 10 and a target yaw of 350 differ by -340, which becomes 20.
    return GetClosestLookRotationGroup(diff < 0 ? diff + 360 : diff, data);
}

LookRotationGroup GetClosestLookRotationGroup(float diff, const DirectionData& data) {
    const LookRotationGroup* closest = nullptr;
    float least = std::numeric_limits<float>::infinity();
    for (const LookRotationGroup& group : data.group) {
        for (const int value : group.values) {
            // For a diff of 350 and angles 0, 90, 180 and 270, the nearest is 270 at a distance of
            // 80; with 360 listed as well, that one wins at 10.
            if (const float distance = std::abs(static_cast<float>(value) - diff); distance < least) {
                least = distance;
                closest = &group;
            }
        }
    }
    // A table without angles gives the default group, which is Up with no values.
    return closest ? *closest : LookRotationGroup{};
}

LookDirection GetLookDirection(const engine::Transform& target, const engine::Transform& cameraTransform,
                               const DirectionData& data) {
    return GetLookRotationGroup(target, cameraTransform, data).direction;
}

int GetRotationValue(LookDirection direction, const DirectionData& data) {
    const auto group = std::ranges::find(data.group, direction, &LookRotationGroup::direction);
    // Callers cannot tell this 0 from a listed angle of 0.
    return group == data.group.end() || group->values.empty() ? 0 : group->values.front();
}

float GetValue(LookDirection direction, const DirectionData& data) {
    return static_cast<float>(GetRotationValue(direction, data));
}

std::pair<LookDirection, int> GetClosestLookGroup(const engine::Transform& target, const DirectionData& data,
                                                  bool forceDirection, LookDirection direction) {
    // Unless forced, the direction passed in is ignored and overwritten.
    if (!forceDirection) direction = TowardsOrigin(target.LocalPosition());
    return {direction, GetRotationValue(direction, data)};
}

}  // namespace game::LookDetection

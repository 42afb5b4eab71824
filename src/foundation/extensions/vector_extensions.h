#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/math/math.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace game::VectorExtensions {

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

inline Vector2 XY(Vector3 v) { return {v.x, v.y}; }
inline Vector3 WithX(Vector3 v, float x) { return {x, v.y, v.z}; }
inline Vector3 WithY(Vector3 v, float y) { return {v.x, y, v.z}; }
inline Vector3 WithZ(Vector3 v, float z) { return {v.x, v.y, z}; }
inline Vector2 WithX(Vector2 v, float x) { return {x, v.y}; }
inline Vector2 WithY(Vector2 v, float y) { return {v.x, y}; }
inline Vector3 WithZ(Vector2 v, float z) { return {v.x, v.y, z}; }
inline Vector3 WithAddX(Vector3 v, float x) { return WithX(v, v.x + x); }
inline Vector3 WithAddY(Vector3 v, float y) { return WithY(v, v.y + y); }
inline Vector3 WithAddZ(Vector3 v, float z) { return WithZ(v, v.z + z); }
inline Vector2 WithAddX(Vector2 v, float x) { return WithX(v, v.x + x); }
inline Vector2 WithAddY(Vector2 v, float y) { return WithY(v, v.y + y); }

// These replace one Euler angle.
Quaternion WithX(Quaternion q, float x);
Quaternion WithY(Quaternion q, float y);
Quaternion WithZ(Quaternion q, float z);

/// A point of a jump. Past t = 1 it keeps falling below the end.
Vector3 Parabola(Vector3 start, Vector3 end, float height, float t);
Vector3 NearestPointOnAxis(Vector3 axisDirection, Vector3 point, bool isNormalized = false);
Vector3 NearestPointOnLine(Vector3 lineDirection, Vector3 point, Vector3 pointOnLine, bool isNormalized = false);
bool IsNaNOrInfinity(Vector3 v);
/// The launch velocity that lands on the target. It is not finite when the angle is too flat to get there.
Vector3 CalculateShootPhysics(Vector3 objectPosition, Vector3 targetPosition, float initAngle);
/// A size scaled by every ancestor of the transform, but not by the transform itself.
Vector3 GetTrueScale(const engine::Transform& transform, Vector3 size);

/// The mean over the items that are present; the origin when none is.
template <class List, class Selector>
Vector3 GetAverageVector(const List& items, Selector selector) {
    Vector3 sum = engine::kZero;
    float count = 0;
    for (const auto& item : items) {
        if constexpr (requires { item == nullptr; }) {
            if (item == nullptr) continue;
        }
        sum += selector(item);
        ++count;
    }
    return count > 0 ? sum / count : sum;
}
Vector3 GetAverageVector(const std::vector<Vector3>& vectors);
Vector3 GetAverageVector(const std::vector<engine::Ref<engine::Transform>>& transforms);
Vector3 CenterOfObjects(const std::vector<engine::Ref<engine::SceneObject>>& objects);

/// False at exactly the threshold.
bool IsTargetWithinDistance(Vector3 targetPosition, Vector3 referencePosition, float distanceThreshold);
/// Takes the components as they are; a missing w is 0.
Quaternion GetRotationByVector(Vector3 v);
Quaternion GetRotationByVector(engine::Vector4 v);
/// Each component is drawn from [-c, c].
Vector3 RandomizeVector(Vector3 v);
Vector2 WrapToUnitInterval(Vector2 v);

}  // namespace game::VectorExtensions

/*
 * Vector and rotation arithmetic for movement, aiming and averaging. The larger functions are
 * built from the small component helpers and from each other: a point on a line is a point on an
 * axis after a shift, and the averages share one template that takes a selector.
 */
#include "foundation/extensions/vector_extensions.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/physics/physics.h"

namespace game::VectorExtensions {

// Converts to Euler angles, replaces one and converts back, so the angle uses the unit of
// engine::Euler.
Quaternion WithX(Quaternion q, float x) { return engine::Euler(WithX(engine::EulerAngles(q), x)); }
Quaternion WithY(Quaternion q, float y) { return engine::Euler(WithY(engine::EulerAngles(q), y)); }
Quaternion WithZ(Quaternion q, float z) { return engine::Euler(WithZ(engine::EulerAngles(q), z)); }

Vector3 Parabola(Vector3 start, Vector3 end, float height, float t) {
    // The added term is zero at t = 0 and t = 1 and reaches the full height at t = 0.5. With
    // height 2 and t = 0.25 it adds 1.5.
    return WithAddY(engine::Lerp(start, end, t), 4 * height * t * (1 - t));
}

Vector3 NearestPointOnAxis(Vector3 axisDirection, Vector3 point, bool isNormalized) {
    const Vector3 axis = isNormalized ? axisDirection : engine::Normalized(axisDirection);
    // The projection is right only for an axis of length one, so isNormalized may be true only for
    // such an axis.
    return axis * engine::Dot(point, axis);
}

Vector3 NearestPointOnLine(Vector3 lineDirection, Vector3 point, Vector3 pointOnLine, bool isNormalized) {
    // Moves the line through the origin, projects there and moves the result back.
    return pointOnLine + NearestPointOnAxis(lineDirection, point - pointOnLine, isNormalized);
}

bool IsNaNOrInfinity(Vector3 v) { return !std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z); }

Vector3 CalculateShootPhysics(Vector3 objectPosition, Vector3 targetPosition, float initAngle) {
    if (initAngle == 0) return engine::kZero;

    const float gravity = engine::Length(engine::physics::kGravity);
    const float angle = initAngle * engine::kDegreesToRadians;
    // The height difference is left out here, so distance is measured over the ground; it enters
    // through drop.
    const Vector3 offset = WithY(targetPosition - objectPosition, 0);
    const float distance = engine::Length(offset);
    // How far the straight launch line passes above the target, which gravity must make up during
    // the flight. At 45 degrees, distance 10 and equal heights it is 10, and the speed becomes the
    // root of 10 times gravity. A drop of zero or less gives no finite speed.
    const float drop = distance * std::tan(angle) + objectPosition.y - targetPosition.y;
    const float speed = std::sqrt(0.5f * gravity * distance * distance / drop) / std::cos(angle);

    // The velocity is built in the plane of up and forward, then turned to face the target.
    return engine::LookRotation(offset) * Vector3(0, speed * std::sin(angle), speed * std::cos(angle));
}

Vector3 GetTrueScale(const engine::Transform& transform, Vector3 size) {
    for (auto ancestor = transform.Parent(); ancestor; ancestor = ancestor->Parent()) size *= ancestor->LocalScale();
    return size;
}

Vector3 GetAverageVector(const std::vector<Vector3>& vectors) {
    return GetAverageVector(vectors, [](Vector3 v) { return v; });
}

Vector3 GetAverageVector(const std::vector<engine::Ref<engine::Transform>>& transforms) {
    // The template skips empty references before the selector dereferences them, and they do not
    // count in the mean.
    return GetAverageVector(transforms, [](const auto& transform) { return transform->Position(); });
}

Vector3 CenterOfObjects(const std::vector<engine::Ref<engine::SceneObject>>& objects) {
    return GetAverageVector(objects, [](const auto& object) { return object->GetTransform().Position(); });
}

bool IsTargetWithinDistance(Vector3 targetPosition, Vector3 referencePosition, float distanceThreshold) {
    return engine::SqrDistance(targetPosition, referencePosition) < distanceThreshold * distanceThreshold;
}

// The scalar part comes first in the braces, as the overload with four components shows.
Quaternion GetRotationByVector(Vector3 v) { return {0, v.x, v.y, v.z}; }
Quaternion GetRotationByVector(engine::Vector4 v) { return {v.w, v.x, v.y, v.z}; }

Vector3 RandomizeVector(Vector3 v) {
    return {engine::Random::Range(-v.x, v.x), engine::Random::Range(-v.y, v.y), engine::Random::Range(-v.z, v.z)};
}

Vector2 WrapToUnitInterval(Vector2 v) {
    // fmod keeps the sign of its input, so a negative remainder is lifted by one: -0.25 becomes
    // 0.75, while 1.25 becomes 0.25.
    const auto wrap = [](float value) { return std::fmod(value, 1.0f) + (value < 0 ? 1.0f : 0.0f); };
    return {wrap(v.x), wrap(v.y)};
}

}  // namespace game::VectorExtensions

/*
 * Does the scalar, vector and rotation arithmetic as functions without stored state; the smoothing
 * ones instead update a velocity that the caller hands back on the next call. Inputs without a
 * direction go through Normalized, which returns an exact zero vector or the identity, so the
 * comparisons with kZero are reliable. Interpolated rotations are normalized before and after
 * blending and take the shorter way round.
 */
#include "engine/math/math.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/noise.hpp>
#include <limits>

namespace engine {
namespace {

/// A critically damped spring.
template <class Value>
Value Damp(Value from, Value to, Value& velocity, float smoothTime, float deltaTime) {
    // Solves the spring exactly rather than in small increments, so with a fixed target two half
    // steps end where one whole step does, up to rounding. The lower bound keeps a smoothTime of 0
    // from dividing by zero.
    const float omega = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-omega * deltaTime);
    const Value offset = from - to;
    const Value push = (velocity + omega * offset) * deltaTime;
    velocity = (velocity - omega * push) * decay;
    return to + (offset + push) * decay;
}

// Expects a unit vector. Changing the helper axis once x reaches 0.9 keeps it from being nearly
// parallel, where the projection would shrink to nothing.
Vector3 AnyPerpendicular(Vector3 direction) {
    return Normalized(ProjectOnPlane(std::abs(direction.x) < 0.9f ? kRight : kForward, direction));
}

}  // namespace

// Also works downwards: from 10 to 0, the value 2.5 gives 0.75.
float InverseLerp(float from, float to, float value) { return from == to ? 0 : Clamp01((value - from) / (to - from)); }

float MoveTowards(float from, float to, float maxStep) {
    if (std::abs(to - from) <= maxStep) return to;
    return to > from ? from + maxStep : from - maxStep;
}

float SmoothStep(float from, float to, float t) { return LerpUnclamped(from, to, glm::smoothstep(0.0f, 1.0f, t)); }

float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime) {
    return Damp(from, to, velocity, smoothTime, deltaTime);
}

float Repeat(float value, float length) {
    // Floor makes negative values wrap upwards: -30 with length 360 gives -30 + 360 = 330.
    const float wrapped = value - std::floor(value / length) * length;
    // A tiny negative value can round up to length itself, and a length of 0 gives not-a-number;
    // both become 0.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

// With length 3, the value 5 is 2 away from the peak at 3 and gives 1.
float PingPong(float value, float length) { return length - std::abs(Repeat(value, 2 * length) - length); }

float DeltaAngle(float from, float to) {
    // From 350 to 10 the difference -340 wraps to 20; from 10 to 350 it wraps to 340 and becomes
    // -20.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

// The result is not wrapped: going from 350 to 10 ends at 370.
float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }

bool Approximately(float a, float b) {
    // The tolerance scales with the larger operand, so close to zero it is very strict: 1e-7 does
    // not match 0.
    return std::abs(a - b) <= std::max(1e-6f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::min());
}

int TruncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // Not-a-number must be sorted out first, since clamp would let it through and casting it to
    // int is undefined.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

int RoundToInt(double value) { return TruncateToInt(std::nearbyint(value)); }
int FloorToInt(double value) { return TruncateToInt(std::floor(value)); }
int CeilToInt(double value) { return TruncateToInt(std::ceil(value)); }
float Round(float value) { return std::nearbyint(value); }

float PerlinNoise(float x, float y) { return Clamp01(0.5f + 0.5f * glm::perlin(Vector2(x, y))); }

Vector3 MoveTowards(Vector3 from, Vector3 to, float maxStep) {
    const float distance = Distance(from, to);
    // The test for 0 keeps a negative maxStep, which moves away from the target, from dividing by
    // zero.
    return distance == 0 || distance <= maxStep ? to : from + (to - from) * (maxStep / distance);
}

Vector3 SmoothDamp(Vector3 from, Vector3 to, Vector3& velocity, float smoothTime, float deltaTime) {
    return Damp(from, to, velocity, smoothTime, deltaTime);
}

Vector3 ProjectOnPlane(Vector3 v, Vector3 normal) {
    const Vector3 unit = Normalized(normal);
    // A normal too short to have a direction leaves v unchanged.
    return v - unit * Dot(v, unit);
}

float Angle(Vector3 a, Vector3 b) {
    const float lengths = Length(a) * Length(b);
    // Rounding can push the cosine just past 1, where acos has no result, hence the clamp.
    return lengths < kTinyLength * kTinyLength ? 0
                                               : std::acos(Clamp(Dot(a, b) / lengths, -1.0f, 1.0f)) * kRadiansToDegrees;
}

float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    // Only the side of the axis matters, not its length: from forward to right about up is +90.
    return Dot(axis, Cross(from, to)) < 0 ? -Angle(from, to) : Angle(from, to);
}

bool Approximately(Vector3 a, Vector3 b) { return SqrDistance(a, b) < kTinyLength * kTinyLength; }

Quaternion Euler(Vector3 angles) { return Euler(angles.x, angles.y, angles.z); }

Quaternion Euler(float pitch, float yaw, float roll) {
    constexpr float kHalf = kDegreesToRadians / 2;
    const float sx = std::sin(pitch * kHalf), cx = std::cos(pitch * kHalf);
    const float sy = std::sin(yaw * kHalf), cy = std::cos(yaw * kHalf);
    const float sz = std::sin(roll * kHalf), cz = std::cos(roll * kHalf);
    // The product yaw * pitch * roll written out, with w first. EulerAngles relies on this order
    // to take it apart again.
    return {cy * cx * cz + sy * sx * sz, cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz,
            cy * cx * sz - sy * sx * cz};
}

Vector3 EulerAngles(Quaternion rotation) {
    // The second normalization, in double precision, removes the error that the float one leaves.
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(Normalized(rotation))));
    // The horizontal length of the turned forward axis. It is never negative, so pitch comes out
    // between -90 and 90 before wrapping; -30 is returned as 330.
    const double level = std::hypot(m[2].x, m[2].z);
    glm::dvec3 radians{std::atan2(-m[2].y, level), std::atan2(m[2].x, m[2].z), std::atan2(m[0].y, m[1].y)};
    // Looking straight up or down, yaw and roll are one turn; call it yaw.
    if (level < 1e-5) radians = {radians.x, std::atan2(-m[0].z, m[0].x), 0};
    // Rounding keeps noise from turning 0 into 359.99997.
    const Vector3 degrees = glm::round(glm::degrees(radians) * 1e4) / 1e4;
    return {Repeat(degrees.x, 360), Repeat(degrees.y, 360), Repeat(degrees.z, 360)};
}

Quaternion AngleAxis(float angle, Vector3 axis) {
    const Vector3 unit = Normalized(axis);
    return unit == kZero ? kIdentity : glm::angleAxis(angle * kDegreesToRadians, unit);
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 z = Normalized(forward);
    if (z == kZero) return kIdentity;
    // Up is only a hint: forward is kept exactly, and the final up axis is rebuilt at right angles
    // to it.
    Vector3 x = Normalized(Cross(up, z));
    if (x == kZero) x = AnyPerpendicular(z);
    return Normalized(glm::quat_cast(glm::mat3(x, Cross(z, x), z)));
}

Quaternion FromToRotation(Vector3 from, Vector3 to) {
    const Vector3 axis = Normalized(Cross(Normalized(from), Normalized(to)));
    // Opposite directions have no cross product but need a half turn, which any perpendicular axis
    // provides. For equal directions the angle is 0 and the axis does not matter.
    return AngleAxis(Angle(from, to), axis == kZero ? AnyPerpendicular(Normalized(from)) : axis);
}

Quaternion Lerp(Quaternion from, Quaternion to, float t) {
    from = Normalized(from);
    to = Normalized(to);
    t = Clamp01(t);
    // A quaternion and its negative are the same rotation; negating the weight when the dot
    // product is negative picks the nearer one.
    return Normalized(from * (1 - t) + to * (glm::dot(from, to) < 0 ? -t : t));
}

Quaternion Slerp(Quaternion from, Quaternion to, float t) {
    return Normalized(glm::slerp(Normalized(from), Normalized(to), Clamp01(t)));
}

Quaternion RotateTowards(Quaternion from, Quaternion to, float maxAngle) {
    const float angle = Angle(from, to);
    // The test for 0 prevents a division by zero. A negative maxAngle stays at from, because Slerp
    // clamps its fraction.
    return angle <= maxAngle || angle == 0 ? Normalized(to) : Slerp(from, to, maxAngle / angle);
}

float Angle(Quaternion a, Quaternion b) {
    const Quaternion turn = Inverse(a) * Normalized(b);
    // Unlike acos of w, atan2 stays precise for tiny turns. Ignoring the sign of w yields the
    // shorter turn, from 0 to 180.
    return 2 * std::atan2(Length(Vector3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * kRadiansToDegrees;
}

}  // namespace engine

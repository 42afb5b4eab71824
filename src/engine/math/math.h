#pragma once

#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Y is up and Z forward; looking along +Z, +X is to the right. Angles are degrees.
namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegreesToRadians = kPi / 180;
inline constexpr float kRadiansToDegrees = 180 / kPi;

inline constexpr Vector3 kZero{0, 0, 0};
inline constexpr Vector3 kOne{1, 1, 1};
inline constexpr Vector3 kRight{1, 0, 0};
inline constexpr Vector3 kLeft{-1, 0, 0};
inline constexpr Vector3 kUp{0, 1, 0};
inline constexpr Vector3 kDown{0, -1, 0};
inline constexpr Vector3 kForward{0, 0, 1};
inline constexpr Vector3 kBack{0, 0, -1};
inline constexpr Quaternion kIdentity{1, 0, 0, 0};

/// Shorter vectors have no direction, and shorter quaternions no rotation.
inline constexpr float kTinyLength = 1e-5f;

// Numbers.

/// Unlike std::clamp, this accepts a minimum above the maximum.
constexpr float Clamp(float value, float min, float max) { return value < min ? min : value > max ? max : value; }
constexpr int Clamp(int value, int min, int max) { return value < min ? min : value > max ? max : value; }
constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }
constexpr float LerpUnclamped(float from, float to, float t) { return from + (to - from) * t; }
constexpr float Lerp(float from, float to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
/// Where a value lies between two others, from 0 to 1; 0 when they are equal.
float InverseLerp(float from, float to, float value);
float MoveTowards(float from, float to, float maxStep);
float SmoothStep(float from, float to, float t);
float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime);
/// Wraps a value into [0, length).
float Repeat(float value, float length);
float PingPong(float value, float length);
/// The shortest turn from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);
bool Approximately(float a, float b);

/// Conversions to int saturate, and give 0 for not-a-number. Rounding is half to even.
int TruncateToInt(double value);
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);
float Round(float value);

/// Smooth noise from 0 to 1.
float PerlinNoise(float x, float y);

// Vectors.

// The small ones are defined here, as they are called in every frame from all over the game.

inline float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
inline float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline float SqrLength(Vector2 v) { return Dot(v, v); }
inline float SqrLength(Vector3 v) { return Dot(v, v); }
inline float Length(Vector2 v) { return std::sqrt(SqrLength(v)); }
inline float Length(Vector3 v) { return std::sqrt(SqrLength(v)); }
inline float Distance(Vector2 a, Vector2 b) { return Length(a - b); }
inline float Distance(Vector3 a, Vector3 b) { return Length(a - b); }
inline float SqrDistance(Vector3 a, Vector3 b) { return SqrLength(a - b); }
inline Vector3 Cross(Vector3 a, Vector3 b) { return glm::cross(a, b); }
/// Zero for a vector too short to have a direction.
inline Vector2 Normalized(Vector2 v) {
    const float length = glm::length(v);
    return length > kTinyLength ? v / length : Vector2(0);
}
inline Vector3 Normalized(Vector3 v) {
    const float length = glm::length(v);
    return length > kTinyLength ? v / length : Vector3(0);
}
inline Vector2 ClampLength(Vector2 v, float maxLength) { return Length(v) > maxLength ? Normalized(v) * maxLength : v; }
inline Vector3 ClampLength(Vector3 v, float maxLength) { return Length(v) > maxLength ? Normalized(v) * maxLength : v; }
inline Vector2 Lerp(Vector2 from, Vector2 to, float t) { return from + (to - from) * Clamp01(t); }
inline Vector3 Lerp(Vector3 from, Vector3 to, float t) { return from + (to - from) * Clamp01(t); }
Vector3 MoveTowards(Vector3 from, Vector3 to, float maxStep);
Vector3 SmoothDamp(Vector3 from, Vector3 to, Vector3& velocity, float smoothTime, float deltaTime);
Vector3 ProjectOnPlane(Vector3 v, Vector3 normal);
float Angle(Vector3 a, Vector3 b);
float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
bool Approximately(Vector3 a, Vector3 b);

// Rotations. An all-zero quaternion acts as the identity.

/// Rolls about Z, then pitches about X, then yaws about Y.
Quaternion Euler(Vector3 angles);
Quaternion Euler(float pitch, float yaw, float roll);
/// Each angle in [0, 360).
Vector3 EulerAngles(Quaternion rotation);
Quaternion AngleAxis(float angle, Vector3 axis);
/// The identity for a zero direction; safe when the direction is parallel to up.
Quaternion LookRotation(Vector3 forward, Vector3 up = kUp);
Quaternion FromToRotation(Vector3 from, Vector3 to);
/// The identity for one too short to be a rotation.
inline Quaternion Normalized(Quaternion q) {
    const float length = std::sqrt(q.w * q.w + q.x * q.x + q.y * q.y + q.z * q.z);
    return length > kTinyLength ? Quaternion(q.w / length, q.x / length, q.y / length, q.z / length) : kIdentity;
}
inline Quaternion Inverse(Quaternion rotation) { return glm::conjugate(Normalized(rotation)); }
Quaternion Lerp(Quaternion from, Quaternion to, float t);
Quaternion Slerp(Quaternion from, Quaternion to, float t);
Quaternion RotateTowards(Quaternion from, Quaternion to, float maxAngle);
float Angle(Quaternion a, Quaternion b);

/// The matrix that scales, then rotates, then moves.
inline Matrix4 Compose(Vector3 position, Quaternion rotation, Vector3 scale) {
    const glm::mat3 turn = glm::mat3_cast(rotation);
    return {Vector4(turn[0] * scale.x, 0), Vector4(turn[1] * scale.y, 0), Vector4(turn[2] * scale.z, 0),
            Vector4(position, 1)};
}
inline Vector3 TransformPoint(const Matrix4& matrix, Vector3 point) { return matrix * Vector4(point, 1); }

}  // namespace engine

#pragma once

#include "engine/math/math.h"

namespace content {

struct Face {
    float eyes = 1.0f;    // 0 shut, 1 open, more for a stare.
    float brows = -3.0f;  // Degrees: positive scowls, negative worries.
    float smile = 0.55f;  // A smile and a frown together make a round mouth.
    float frown = 0.0f;
};

inline constexpr Face kHappy{1.0f, -6, 0.9f, 0};
inline constexpr Face kJoy{0.25f, -10, 1.3f, 0};
inline constexpr Face kSly{0.6f, 14, 0.45f, 0};
inline constexpr Face kStern{0.8f, 18, 0, 0.25f};
inline constexpr Face kAngry{0.85f, 28, 0, 0.8f};
inline constexpr Face kEffort{0.5f, 24, 0.6f, 0};
inline constexpr Face kWorried{1.1f, -20, 0, 0.4f};
inline constexpr Face kSad{0.5f, -24, 0, 0.6f};
inline constexpr Face kShocked{1.3f, -18, 0, 1.35f};
inline constexpr Face kHurt{0.12f, -22, 0, 0.9f};
inline constexpr Face kAsleep{0.1f, -6, 0.3f, 0};
inline constexpr Face kYawn{0.1f, -14, 0.9f, 1.0f};

/// A whole-body pose, written as where the hands and feet are; elbows and knees follow.
/// Every operation returns a changed copy, so poses are built from each other:
///     const Pose bow = Pose().Lean(60).Hands(0.1f, 0.7f, 0.25f).With(kHappy);
///
/// Angles are degrees: pitch bends forward, yaw turns right, roll tips to the left.
/// A limb's x counts outwards from the middle, so the same numbers serve both sides.
struct Pose {
    struct Limb {
        engine::Vector3 position;
        engine::Vector3 angles;
    };

    /// Moves, turns and squashes the whole body about the ground between the feet.
    Pose Move(float x, float y, float z) const;
    Pose Turn(float pitch, float yaw = 0, float roll = 0) const;
    Pose Stretch(float amount) const;

    /// Shifts and tilts the pelvis; the feet stay where they are.
    Pose Hips(float x, float y, float z) const;
    Pose Tilt(float pitch, float yaw = 0, float roll = 0) const;
    Pose Lean(float pitch, float yaw = 0, float roll = 0) const;
    Pose Look(float pitch, float yaw = 0, float roll = 0) const;

    /// Hands are placed as on a person standing straight, and then move with the chest.
    Pose Hands(float x, float y, float z) const;
    Pose Left(float x, float y, float z) const;
    Pose Right(float x, float y, float z) const;
    /// Turns what a hand holds; unturned, its handle points up and its working end forward.
    Pose Grips(float pitch, float yaw = 0, float roll = 0) const;
    Pose LeftGrip(float pitch, float yaw = 0, float roll = 0) const;
    Pose RightGrip(float pitch, float yaw = 0, float roll = 0) const;
    /// Leaves the hands at their places in the model's space however the body moves: on a floor, rung or bar.
    Pose Planted() const;

    Pose Feet(float x, float y, float z, float pitch = 0) const;
    Pose LeftFoot(float x, float y, float z, float pitch = 0) const;
    Pose RightFoot(float x, float y, float z, float pitch = 0) const;

    Pose With(Face expression) const;
    /// Small quick motions laid over the pose for as long as it is held.
    Pose Trembling(float amount = 1) const;
    Pose Talking(float amount = 1) const;

    Pose Mirrored() const;

    engine::Vector3 offset{0, 0, 0};
    engine::Vector3 turn{0, 0, 0};
    engine::Vector3 hips{0, -0.01f, 0};
    engine::Vector3 tilt{0, 0, 0};
    engine::Vector3 lean{0, 0, 0};
    engine::Vector3 look{0, 0, 0};
    Limb leftHand{{0.37f, 0.54f, 0.05f}, {0, 0, 0}};
    Limb rightHand = leftHand;
    Limb leftFoot{{0.135f, 0.09f, 0}, {0, 8, 0}};
    Limb rightFoot = leftFoot;
    Face face;
    float stretch = 0;
    float planted = 0;
    float tremble = 0;
    float talk = 0;
};

/// Blends two poses; amounts outside 0..1 overshoot.
Pose Mix(const Pose& from, const Pose& to, float amount);

}  // namespace content

#pragma once

#include "content/art/character/pose.h"

/// Poses that many clips start from.
namespace content::poses {

/// Sitting clips rest on a seat of this height, straight above the origin.
inline constexpr float kSeatHeight = 0.35f;

inline Pose Akimbo() { return Pose().Hands(0.33f, 0.66f, 0.05f).Feet(0.17f, 0.09f, 0).Hips(0, -0.02f, 0); }
inline Pose ArmsFolded() { return Pose().Left(-0.08f, 0.8f, 0.25f).Right(-0.08f, 0.73f, 0.24f); }
inline Pose HandsBehind() { return Pose().Hands(0.08f, 0.6f, -0.23f).Lean(-4); }
inline Pose HandsUp() { return Pose().Hands(0.55f, 1.34f, 0.06f); }
inline Pose Crouch() { return Pose().Hips(0, -0.17f, -0.06f).Lean(22).Look(-16).Feet(0.17f, 0.09f, 0); }

/// One foot forward, knees bent: ready to strike or to take a blow.
inline Pose Braced() { return Pose().Hips(0, -0.06f, 0).LeftFoot(0.16f, 0.09f, 0.14f).RightFoot(0.17f, 0.09f, -0.14f); }

inline Pose FistsUp() {
    return Braced().Lean(8, 16).Look(-2, -14).Left(0.15f, 1.02f, 0.37f).Right(0.15f, 0.94f, 0.28f).With(kStern);
}

inline Pose Seated() { return Pose().Hips(0, -0.09f, 0).Feet(0.13f, 0.21f, 0.24f, 10).Hands(0.17f, 0.66f, 0.24f); }
inline Pose OnFloor() { return Pose().Hips(0, -0.42f, 0).Feet(0.22f, 0.1f, 0.39f, -65).Hands(0.38f, 0.56f, -0.08f); }

/// On the back, the middle of the body on the origin and the head towards -Z.
inline Pose Lying() {
    return Pose().Turn(-90).Move(0, 0.19f, 0.78f).Look(10).Feet(0.15f, 0.09f, -0.05f, 20).Hands(0.36f, 0.56f, -0.08f);
}

/// Knocked flat, spread out behind the place where the person stood.
inline Pose Sprawled() {
    return Lying()
        .Move(0, 0.19f, 0.3f)
        .Hands(0.66f, 1.05f, -0.1f)
        .Feet(0.28f, 0.12f, -0.05f, 20)
        .Look(8, 25)
        .With(kHurt);
}

/// Holding a ladder whose rungs are 0.3 in front.
inline Pose OnLadder() {
    return Pose()
        .Planted()
        .Hips(0, -0.03f, -0.04f)
        .Left(0.3f, 1.2f, 0.3f)
        .Right(0.3f, 0.98f, 0.3f)
        .LeftFoot(0.13f, 0.1f, 0.14f)
        .RightFoot(0.13f, 0.28f, 0.17f)
        .Look(-12);
}

}  // namespace content::poses

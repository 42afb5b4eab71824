#pragma once

#include <array>
#include <string_view>

#include "engine/math/math.h"

namespace content {

/// The joints of a person, parents first. Each is a scene object of the same name.
/// A person stands on the origin and faces +Z, with the right hand towards +X.
enum class Bone {
    Body,
    Hips,
    Chest,
    Head,
    Eyes,
    LeftBrow,
    RightBrow,
    Smile,
    Frown,
    LeftArm,
    LeftForearm,
    LeftHand,
    RightArm,
    RightForearm,
    RightHand,
    LeftThigh,
    LeftShin,
    LeftFoot,
    RightThigh,
    RightShin,
    RightFoot,
};

struct Joint {
    std::string_view name;
    Bone parent;
    engine::Vector3 position;  // In the model's space, standing straight with the arms down.
};

inline constexpr float kCharacterHeight = 1.6f;
inline constexpr int kBoneCount = static_cast<int>(Bone::RightFoot) + 1;

inline constexpr std::array<Joint, kBoneCount> kSkeleton{{
    {"Body", Bone::Body, {0, 0, 0}},
    {"Hips", Bone::Body, {0, 0.55f, 0}},
    {"Chest", Bone::Hips, {0, 0.62f, 0}},
    {"Head", Bone::Chest, {0, 1.04f, 0}},
    {"Eyes", Bone::Head, {0, 1.29f, 0.262f}},
    {"LeftBrow", Bone::Head, {-0.115f, 1.39f, 0.266f}},
    {"RightBrow", Bone::Head, {0.115f, 1.39f, 0.266f}},
    {"Smile", Bone::Head, {0, 1.165f, 0.262f}},
    {"Frown", Bone::Head, {0, 1.12f, 0.258f}},
    {"LeftArm", Bone::Chest, {-0.27f, 0.95f, 0}},
    {"LeftForearm", Bone::LeftArm, {-0.27f, 0.74f, 0}},
    {"LeftHand", Bone::LeftForearm, {-0.27f, 0.5f, 0}},
    {"RightArm", Bone::Chest, {0.27f, 0.95f, 0}},
    {"RightForearm", Bone::RightArm, {0.27f, 0.74f, 0}},
    {"RightHand", Bone::RightForearm, {0.27f, 0.5f, 0}},
    {"LeftThigh", Bone::Hips, {-0.115f, 0.52f, 0}},
    {"LeftShin", Bone::LeftThigh, {-0.115f, 0.3f, 0}},
    {"LeftFoot", Bone::LeftShin, {-0.115f, 0.09f, 0}},
    {"RightThigh", Bone::Hips, {0.115f, 0.52f, 0}},
    {"RightShin", Bone::RightThigh, {0.115f, 0.3f, 0}},
    {"RightFoot", Bone::RightShin, {0.115f, 0.09f, 0}},
}};

constexpr const Joint& JointOf(Bone bone) { return kSkeleton[static_cast<std::size_t>(bone)]; }

/// Where a joint sits in its parent's space.
inline engine::Vector3 RestOffset(Bone bone) { return JointOf(bone).position - JointOf(JointOf(bone).parent).position; }

}  // namespace content

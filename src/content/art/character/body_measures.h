#pragma once

#include <functional>

#include "content/art/character/look.h"
#include "content/art/character/skeleton.h"
#include "content/art/mesh_builder.h"

namespace content {

// The measures of a person's body, which clothes, hats and glasses are drawn to fit.

/// The flat front of the head, which is 0.58 wide and runs from 0 to 0.52 above the head bone.
inline constexpr float kFaceZ = 0.26f;
inline constexpr float kEyeX = 0.11f;
inline constexpr float kEyeY = 0.25f;
/// The torso: the chest box's middle above the chest bone, and its height.
inline constexpr float kTorsoMiddle = 0.195f;
inline constexpr float kTorsoHeight = 0.47f;

/// How broad a physique is. The torso widens or narrows from its waist up to its shoulders, in depth too.
struct Girth {
    float waist;
    float shoulders;
    float depth;
    float arm;

    float Taper() const { return shoulders / waist; }
};

inline Girth GirthOf(Physique physique) {
    switch (physique) {
        case Physique::Slim: return {0.38f, 0.4f, 0.28f, 0.066f};
        case Physique::Stout: return {0.6f, 0.46f, 0.48f, 0.085f};
        case Physique::Brawny: return {0.42f, 0.6f, 0.33f, 0.105f};
        case Physique::Regular: break;
    }
    return {0.45f, 0.45f, 0.33f, 0.078f};
}

/// Adds whatever `build` draws about the origin to a bone.
inline void OnBone(MeshBuilder& m, Bone bone, const std::function<void()>& build) {
    m.Group(build).At(JointOf(bone).position).FollowBone(static_cast<int>(bone));
}

}  // namespace content

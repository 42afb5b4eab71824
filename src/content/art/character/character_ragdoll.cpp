/*
 * Fits a ragdoll to a rig by turning a fixed table of limbs into entries on the animator's object.
 * The rig must already have its animator and bones.
 */
#include "content/art/character/character_ragdoll.h"

#include "content/art/character/character_rig.h"
#include "engine/animation/animator.h"
#include "engine/physics/ragdoll.h"
#include "engine/world/scene_object.h"

namespace content {
namespace {

struct Limb {
    Bone bone;
    // Negative for arms and legs, which hang from their joints. Hands and feet have no entries: at
    // 0.3, forearms and shins are longer than their drawn pieces and reach over them.
    float length;  // Upwards from the joint.
    float radius;
    float mass;
    float swingLimit;
};

// The head is big but light, or it would drag the body after it.
constexpr Limb kLimbs[] = {
    {Bone::Hips, 0.07f, 0.17f, 5, 0},           {Bone::Chest, 0.42f, 0.18f, 6, 25},
    {Bone::Head, 0.54f, 0.26f, 2.5f, 35},       {Bone::LeftArm, -0.21f, 0.075f, 1, 110},
    {Bone::LeftForearm, -0.3f, 0.075f, 1, 60},  {Bone::RightArm, -0.21f, 0.075f, 1, 110},
    {Bone::RightForearm, -0.3f, 0.075f, 1, 60}, {Bone::LeftThigh, -0.22f, 0.1f, 2, 55},
    {Bone::LeftShin, -0.3f, 0.1f, 2, 30},       {Bone::RightThigh, -0.22f, 0.1f, 2, 55},
    {Bone::RightShin, -0.3f, 0.1f, 2, 30},
};

}  // namespace

engine::Ragdoll& AddRagdoll(const CharacterRig& rig) {
    auto& ragdoll = rig.animator->GetObject().AddComponent<engine::Ragdoll>();
    for (const Limb& limb : kLimbs) {
        ragdoll.limbs.push_back({rig[limb.bone], {0, limb.length, 0}, limb.radius, limb.mass, limb.swingLimit});
    }
    return ragdoll;
}

}  // namespace content

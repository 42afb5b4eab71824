#pragma once

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <span>
#include <vector>

#include "engine/physics/internal/filter.h"
#include "engine/physics/ragdoll.h"

namespace engine::physics {

/// The simulated limbs of a ragdoll that is switched on. They begin in the bones' current pose, standing.
class RagdollRig {
public:
    /// `restRotations` are the bones' rotations at creation, all in one space.
    RagdollRig(const Ragdoll& ragdoll, std::span<const Quaternion> restRotations);
    ~RagdollRig();

    bool IsFalling() const { return _isFalling; }
    void Fall();

    /// Takes the bones' current pose as the one to strive for.
    void ReadTargets();
    /// Works the muscles, before the simulation.
    void Step();

    /// A limb's bone in the world, `blend` of the way through the last step.
    Vector3 BonePosition(size_t limb, float blend) const;
    Quaternion BoneRotation(size_t limb, float blend) const;

private:
    struct Limb;

    Limb* ParentOf(const Transform& bone) const;
    void Join(Limb& limb, const RagdollLimb& authored);
    void AddFloor();
    void Topple();
    void Chase(Limb& limb, btScalar power);
    void Flex(Limb& limb, btScalar power);

    const Ragdoll& _ragdoll;
    btDiscreteDynamicsWorld& _dynamics;
    Filter _filter;
    std::vector<std::unique_ptr<Limb>> _limbs;
    bool _isFalling = false;

    Filter _floorFilter;
    btBoxShape _floorShape{btVector3(20, 1, 20)};
    btCollisionObject _floor;
};

}  // namespace engine::physics

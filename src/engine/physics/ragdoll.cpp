/*
 * Lays a simulated rig's pose over a character's animated bones. At the end of a frame the last
 * overlay is taken off, the rig is made if there is none, the animated pose becomes its target,
 * and the limbs are shown; physics steps in between move the rig.
 */
#include "engine/physics/ragdoll.h"

#include "engine/core/time.h"
#include "engine/physics/internal/ragdoll_rig.h"
#include "engine/world/transform.h"

namespace engine {

Ragdoll::Ragdoll() { executionOrder = kEngineOrder; }

Ragdoll::~Ragdoll() = default;

void Ragdoll::SetMode(RagdollMode mode) {
    if (mode == _mode) return;
    if (_mode == RagdollMode::Off) blend = 1.0f;
    // Going from Standing to Falling keeps the rig, so the fall starts from the limbs as they are;
    // any other change discards it.
    if (mode != RagdollMode::Falling) Release();
    _mode = mode;
}

void Ragdoll::OnCreate() { ReadRestPose(); }

// The mode is kept, so a ragdoll that is enabled again builds a new rig at the end of a frame.
void Ragdoll::OnDisable() { Release(); }

void Ragdoll::OnPhysicsStep() {
    if (_rig) _rig->Step();
}

// The limbs are made here, where the bones hold this frame's animation.
void Ragdoll::OnAfterFrame() {
    if (_mode == RagdollMode::Off || limbs.empty()) return;

    RestoreAnimatedPose();
    if (_restRotations.size() != limbs.size()) ReadRestPose();
    if (!_rig) _rig = std::make_unique<physics::RagdollRig>(*this, _restRotations);
    _rig->ReadTargets();
    if (_mode == RagdollMode::Falling && !_rig->IsFalling()) _rig->Fall();
    ShowLimbs();
}

void Ragdoll::ReadRestPose() {
    _restRotations.clear();
    for (const RagdollLimb& limb : limbs) _restRotations.push_back(limb.bone->Rotation());
}

void Ragdoll::RestoreAnimatedPose() {
    for (size_t i = 0; i < _bones.size(); ++i) {
        Transform* bone = limbs[i].bone;
        if (!bone) continue;
        const auto& [animated, shown] = _bones[i];
        // Exact equality works because `shown` was read back from the bone itself. A match means
        // that nothing has written it since.
        if (bone->LocalPosition() == shown.position) bone->SetLocalPosition(animated.position);
        if (bone->LocalRotation() == shown.rotation) bone->SetLocalRotation(animated.rotation);
    }
    _bones.clear();
}

// Only falling hips leave their place; every other bone just turns, so the body cannot come apart on screen.
// The blend is between local poses, which keeps the limbs' lengths on the way.
void Ragdoll::ShowLimbs() {
    const float stepShare = interpolate ? Time::PhysicsBlend() : 1.0f;
    for (size_t i = 0; i < limbs.size(); ++i) {
        Transform& bone = *limbs[i].bone;
        _bones.push_back({{bone.LocalPosition(), bone.LocalRotation()}, {}});
        if (i == 0 && _rig->IsFalling()) bone.SetPosition(_rig->BonePosition(i, stepShare));
        bone.SetRotation(_rig->BoneRotation(i, stepShare));
    }
    // Blending waits until all bones have their simulated world rotations. In a single pass a
    // child would be turned under a half-blended parent, and its local pose would come out wrong.
    for (size_t i = 0; i < limbs.size(); ++i) {
        Transform& bone = *limbs[i].bone;
        auto& [animated, shown] = _bones[i];
        bone.SetLocalPosition(Lerp(animated.position, bone.LocalPosition(), blend));
        bone.SetLocalRotation(Slerp(animated.rotation, bone.LocalRotation(), blend));
        shown = {bone.LocalPosition(), bone.LocalRotation()};
    }
}

void Ragdoll::Release() {
    RestoreAnimatedPose();
    _rig.reset();
}

}  // namespace engine

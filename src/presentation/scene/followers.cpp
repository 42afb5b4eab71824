/*
 * Components that take their position or rotation from other objects, anew in each frame. Those
 * that may leave their parent do so first, so that its movement no longer carries them along.
 */
#include "presentation/scene/followers.h"

#include "engine/engine.h"
#include "engine/spline/spline_follower.h"

namespace game {

void TransformFollower::OnCreate() {
    if (setParentNull) GetTransform().SetParent(nullptr);
}

void TransformFollower::OnAfterFrame() {
    if (target) GetTransform().SetPosition(target->Position());
}

void AveragePositionFollower::Tick() {
    engine::Vector3 sum = engine::kZero;
    float count = 0;
    for (const engine::Ref<engine::Transform>& point : points) {
        // Empty entries are neither added nor counted: points at x 2 and 4 beside an empty one
        // average 3.
        if (!point) continue;
        sum += point->Position();
        ++count;
    }
    // With no points the sum is zero and the divisor 1, so the object goes to the offset itself.
    engine::Vector3 position = sum / std::max(count, 1.0f) + offset;
    // Replaces the whole x, so the offset's x has no effect either.
    if (keepX) position.x = GetTransform().Position().x;
    GetTransform().SetPosition(position);
    if (rotationTarget) GetTransform().SetRotation(rotationTarget->Rotation());
}

void AveragePositionFollower::OnStart() {
    if (setParentNull) GetTransform().SetParent(nullptr);
}

void MoveParent::OnStart() {
    _followingObject = engine::SceneObject::FindWithTag("Follower");
    _followingController = _followingObject->GetComponent<engine::SplineFollower>();
    // Held still until the first OnFrame sets it going.
    _followingController->Pause();
}

void MoveParent::OnFrame() {
    // Repeated each frame, so a pause made elsewhere lasts only until the next one.
    _followingController->Play();
    GetTransform().SetRotation(_followingObject->GetTransform().Rotation());
}

}  // namespace game

/*
 * Each physics step closes a set fraction of the gap to the connected transform, with the offset
 * added unrotated, whichever way the carrier faces.
 */
#include "idle/stacks/stack_node.h"

#include "engine/engine.h"

namespace game {

void StackNode::OnPhysicsStep() {
    if (!connected) return;
    const float share = isJumping ? 1 : engine::Time::kPhysicsStep * followSpeed;
    engine::Transform& own = GetTransform();
    own.SetPositionAndRotation(engine::Lerp(own.Position(), connected->Position() + offset, share),
                               engine::Slerp(own.Rotation(), connected->Rotation(), share));
}

}  // namespace game

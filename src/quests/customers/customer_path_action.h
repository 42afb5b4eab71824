#pragma once

#include "presentation/animation/behaviour_animation_type.h"

namespace game {

/// What the customers of a waiting path do along it.
struct CustomerPathAction {
    /// Chairs instead of a queue: a customer takes the first free slot and stays there.
    bool executePathReachOnce = false;
    /// On arriving at a slot.
    BehaviourAnimationType pathReachAction = BehaviourAnimationType::Idle1;
    /// While walking away from the path.
    BehaviourAnimationType pathWalkAction = BehaviourAnimationType::Idle1;
    /// On arriving at the task.
    BehaviourAnimationType pathFinishAction = BehaviourAnimationType::Idle1;
    bool executeReachAction = false;
};

}  // namespace game

#pragma once

#include "engine/world/asset.h"
#include "presentation/animation/behaviour_animation_type.h"

namespace game {

/// A scene that two characters play together, such as a push or a handshake.
struct AnimationEventData {
    BehaviourAnimationType otherAnimationType = BehaviourAnimationType::Idle1;
    BehaviourAnimationType eventStarterAnimationType = BehaviourAnimationType::Idle1;
    BehaviourAnimationType eventIdleAnimation = BehaviourAnimationType::Idle1;
    bool needPlayer = false;
    bool canInterupted = true;
    float distance = 0;
};

class AnimationEventsAsset : public engine::Asset {
public:
    AnimationEventData animationEventData;
};

}  // namespace game

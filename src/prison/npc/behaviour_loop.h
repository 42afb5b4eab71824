#pragma once

#include "engine/core/ref.h"
#include "engine/world/routine.h"

namespace game {

class CharacterAnimator;
struct BehaviourAnimationData;

/// Repeats a behaviour's last clip for as long as the animator's `isLooping` holds.
engine::Routine LoopLastClip(engine::Ref<CharacterAnimator> animator, BehaviourAnimationData data);

}  // namespace game

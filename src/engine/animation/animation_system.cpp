/*
 * Acts in one phase of the frame only; an animator's step is real or scaled time multiplied by its
 * speed, a timeline's is plain Time::Delta.
 */
#include "engine/animation/animation_system.h"

#include "engine/animation/animator.h"
#include "engine/animation/timeline.h"
#include "engine/core/time.h"

namespace engine {

void AnimationSystem::Run(Phase phase) {
    if (phase != Phase::Animators) return;
    animators.ForEach([](Animator& animator) {
        animator.Advance(animator.speed * (animator.useRealTime ? Time::RealDelta() : Time::Delta()));
    });
    timelines.ForEach([](Timeline& timeline) { timeline.Advance(Time::Delta()); });
}

}  // namespace engine

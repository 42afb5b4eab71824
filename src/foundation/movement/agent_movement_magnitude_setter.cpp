/*
 * Divides the agent's actual speed by its top speed, smooths the result over frames, and hands it
 * to an animator. Both overloads share Tick and its state, so calling them together in one frame
 * would smooth twice.
 */
#include "foundation/movement/agent_movement_magnitude_setter.h"

#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/navigation/nav_agent.h"
#include "idle/characters/character_animator.h"

namespace game {
namespace {

constexpr engine::AnimationId Magnitude("Magnitude");

}  // namespace

void AgentMovementMagnitudeSetter::SetMagnitudeByAgent(const engine::NavAgent& agent, engine::Animator& animator) {
    Tick(agent);
    animator.SetFloat(Magnitude, _currentMagnitude);
}

void AgentMovementMagnitudeSetter::SetMagnitudeByAgent(const engine::NavAgent& agent,
                                                       CharacterAnimator& characterAnimator) {
    Tick(agent);
    characterAnimator.SetMagnitude(_currentMagnitude);
}

void AgentMovementMagnitudeSetter::Tick(const engine::NavAgent& agent) {
    // An agent with a top speed of 0 counts as standing, which avoids the division. A velocity of
    // 1.75 at a top speed of 3.5 gives 0.5.
    const float target = agent.speed > 0 ? engine::Length(agent.Velocity()) / agent.speed : 0;
    // At a speed of 25 and a frame of 0.02 seconds, each step covers half the gap: from 0 towards
    // 1 it gives 0.5, then 0.75.
    _currentMagnitude = engine::Lerp(_currentMagnitude, target, engine::Time::Delta() * speed);
    const bool active = _currentMagnitude > MovementThreshold;
    // The new state is stored before the event is raised, so listeners can read it from
    // IsMovementActive. Frames without a change raise nothing.
    if (std::exchange(_isMovementActive, active) != active) onMovementStateChanged.Raise();
}

void AnimatorMagnitudeSetterUpdated::Init(engine::Ref<engine::Animator> myAnimator,
                                          engine::Ref<engine::NavAgent> myAgent) {
    animator = myAnimator;
    agent = myAgent;
}

void AnimatorMagnitudeSetterUpdated::OnFrame() {
    if (agent && animator) SetMagnitudeByAgent(*agent, *animator);
}

}  // namespace game

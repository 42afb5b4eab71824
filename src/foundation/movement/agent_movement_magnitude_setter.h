#pragma once

#include "engine/world/component.h"

namespace engine {
class Animator;
class NavAgent;
}  // namespace engine

namespace game {

class CharacterAnimator;

/// Turns an agent's speed into the animator's smoothed walking value, from 0 to 1.
class AgentMovementMagnitudeSetter : public engine::Component {
public:
    static constexpr float MovementThreshold = 0.05f;

    engine::Event<> onMovementStateChanged;

    // Authored.
    /// How fast the value follows the agent, per second.
    float speed = 25;

    bool IsMovementActive() const { return _isMovementActive; }

    // Each takes one frame's smoothing step.
    void SetMagnitudeByAgent(const engine::NavAgent& agent, engine::Animator& animator);
    void SetMagnitudeByAgent(const engine::NavAgent& agent, CharacterAnimator& characterAnimator);

private:
    void Tick(const engine::NavAgent& agent);

    float _currentMagnitude = 0;
    bool _isMovementActive = false;
};

/// Does so by itself in every frame, once it has an animator and an agent.
class AnimatorMagnitudeSetterUpdated : public AgentMovementMagnitudeSetter {
public:
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::NavAgent> agent;

    void Init(engine::Ref<engine::Animator> myAnimator, engine::Ref<engine::NavAgent> myAgent);

private:
    void OnFrame() override;
};

}  // namespace game

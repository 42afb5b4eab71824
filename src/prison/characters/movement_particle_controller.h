#pragma once

#include <string>

#include "engine/world/component.h"

namespace game {

class AnimationEventController;
class ParticlePoolObject;

struct ParticlePointPair {
    /// Of a pooled particle.
    std::string id;
    engine::Ref<engine::Transform> point;
};

class MovementParticleController : public engine::Component {
public:
    engine::Ref<ParticlePoolObject> SpawnParticle(std::string_view id, engine::Vector3 pos);
    engine::Ref<ParticlePoolObject> SpawnParticle(const ParticlePointPair& pair);
};

/// Kicks up dust behind the player's steps.
class PlayerMovementParticleController : public MovementParticleController {
public:
    // Authored.
    engine::Ref<AnimationEventController> eventController;
    ParticlePointPair rightFootPair;
    ParticlePointPair leftFootPair;
    /// The character's root, and the dust's height above it.
    engine::Ref<engine::Transform> mainTarget;
    float offset = 0;
    bool disabled = false;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStep(const std::string& type);
    void SpawnDust(const ParticlePointPair& pair);
    engine::Routine WaitRoutine();

    engine::RoutineHandle _waiting;
};

}  // namespace game

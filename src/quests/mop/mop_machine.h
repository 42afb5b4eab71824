#pragma once

#include "engine/world/component.h"

namespace engine {
class AudioSource;
class NavAgent;
class PaintSphere;
}  // namespace engine

namespace game {

/// The floor machine that the player drives in the mop quest. It only ever moves the way it faces.
class MopMachine : public engine::Component {
public:
    // Authored.
    /// The motor is heard only while this is active.
    engine::Ref<engine::SceneObject> soundDependency;
    engine::Ref<engine::AudioSource> source;
    engine::Ref<engine::PaintSphere> cleaner;
    float forwardSpeed = 5;
    /// Any push of the stick asks for top speed.
    bool isDirectMovement = false;
    /// The motor's volume for each unit of speed.
    float volumeMultiplier = 0.05f;
    engine::Ref<engine::NavAgent> agent;
    /// Degrees a second, at top speed.
    float maxDegreeDelta = 720;
    /// The weight of the turn's smoothing, and where its curve ends for a step of 45 degrees.
    float turnSpeed = 0;
    float slowPercentageWhileTurn = 0;
    float acceleration = 0;
    float deceleration = 0;
    /// Of the player's clean radius.
    float multiplier = 1;

    float speed = 0;

private:
    void OnEnable() override;
    void OnFrame() override;
    void Steer();
    void Turn(engine::Vector3 direction);

    engine::Ref<engine::Transform> _cameraTransform;
};

}  // namespace game

/*
 * Drives the mop machine by joystick, relative to the camera. Each frame Steer first settles speed
 * and heading, then the motor's volume follows the speed and the agent moves along the new
 * heading.
 */
#include "quests/mop/mop_machine.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/navigation/nav_agent.h"
#include "engine/render/camera.h"
#include "engine/ui/joystick.h"
#include "foundation/extensions/number_extensions.h"
#include "foundation/managers/input_manager.h"
#include "foundation/saving/persist_manager.h"

namespace game {
namespace {

constexpr float kMaxVolume = 0.2f;
constexpr float kSharpTurn = 45;

}  // namespace

void MopMachine::OnEnable() { _cameraTransform = engine::Camera::Main()->GetTransform(); }

void MopMachine::OnFrame() {
    Steer();
    const bool isHeard = PersistManager::Instance()->SoundsEnabled() && soundDependency->ActiveInHierarchy();
    // With the default multiplier of 0.05 the cap of 0.2 is reached at speed 4, below the default
    // top speed of 5.
    source->volume = isHeard ? engine::Clamp(speed * volumeMultiplier, 0.0f, kMaxVolume) : 0;
    agent->Move(GetTransform().Forward() * speed * engine::Time::Delta());
}

void MopMachine::Steer() {
    const engine::Vector2 stick = InputManager::Instance()->joystick->Axes();
    engine::Vector3 direction = _cameraTransform->TransformDirection({stick.x, 0, stick.y});
    // Drops the camera's tilt, so the machine steers in the ground plane.
    direction.y = 0;
    // With the stick released the machine keeps its heading and rolls to a stop.
    if (engine::SqrLength(direction) <= 0) {
        speed = engine::MoveTowards(speed, 0, deceleration * engine::Time::Delta());
        return;
    }

    const float throttle = isDirectMovement ? 1 : std::min(engine::Length(stick), 1.0f);
    speed = engine::MoveTowards(speed, throttle * forwardSpeed, acceleration * engine::Time::Delta());
    Turn(direction);
}

void MopMachine::Turn(engine::Vector3 direction) {
    if (engine::Normalized(direction) == engine::kZero) return;

    const engine::Quaternion rotation = GetTransform().Rotation();
    // A direction of length 1 at half of top speed, at 60 frames a second and 720 degrees, allows
    // 720 / 60 * 0.5 = 6 degrees. A standing machine cannot turn.
    const float step =
        std::min(engine::Length(direction), 1.0f) * maxDegreeDelta * engine::Time::Delta() * (speed / forwardSpeed);
    const engine::Quaternion aim = engine::RotateTowards(rotation, engine::LookRotation(direction), step);
    // The weight is 1 for no step and the size of slowPercentageWhileTurn for one of 45 degrees.
    const float weight = std::abs(
        NumberExtensions::Remap(engine::Angle(rotation, aim), 0.0f, kSharpTurn, -1.0f, slowPercentageWhileTurn));
    GetTransform().SetRotation(engine::Lerp(rotation, aim, weight * turnSpeed * speed));
}

}  // namespace game

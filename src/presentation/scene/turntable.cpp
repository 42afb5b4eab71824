/*
 * Adds a real-time step of yaw each frame, and goes back to the rotation saved at creation on each
 * enable.
 */
#include "presentation/scene/turntable.h"

#include "engine/core/time.h"
#include "engine/world/transform.h"

namespace game {

void Turntable::OnCreate() { _start = GetTransform().LocalRotation(); }

void Turntable::OnEnable() { GetTransform().SetLocalRotation(_start); }

void Turntable::OnFrame() {
    const engine::Quaternion turn = engine::Euler(0, degreesPerSecond * engine::Time::RealDelta(), 0);
    // Multiplying from the left turns about the parent's axes, not the object's own.
    GetTransform().SetLocalRotation(turn * GetTransform().LocalRotation());
}

}  // namespace game

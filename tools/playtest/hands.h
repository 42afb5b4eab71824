#pragma once

#include "driver.h"
#include "engine/ui/ui_probe.h"
#include "engine/world/scene_object.h"

namespace playtest {

/// All that a player can do: one finger presses, another steers the joystick. Each action takes its time.
class Hands {
public:
    static constexpr float kTap = 0.05f;

    explicit Hands(Driver& driver) : _driver(driver) {}

    /// False when the object is hidden or covered.
    bool Press(const engine::SceneObject& object, double seconds = kTap);
    void Drag(engine::Vector2 from, engine::Vector2 to, double seconds);
    void Stick(engine::Vector2 axes, double seconds);

    /// Steers along the walkable path until the player is as near to the target as the path goes, and answers whether
    /// that was in time. A target that vanishes on the way, as when the level changes, has been reached.
    bool WalkTo(engine::Ref<engine::Transform> target, double seconds);

    // For acting frame by frame.
    void FingerDown(engine::Vector2 point);
    void FingerUp();
    void Steer(engine::Vector2 axes);
    /// Points the joystick in a direction of the world.
    void SteerAlong(engine::Vector3 direction);
    /// Points the joystick along the way to a place. Lets go and answers true once the player is there.
    bool SteerTo(engine::Vector3 place);
    void LetGo() { _thumb.Release(); }

private:
    Driver& _driver;
    engine::Ref<engine::Joystick> _joystick;
    engine::ui::JoystickFinger _thumb;
    std::optional<engine::Vector2> _finger;
};

}  // namespace playtest

/*
 * Turns a player's actions into pointer and joystick input while the driver steps the game. Press,
 * Drag, Stick and WalkTo run frames themselves and end with one more step, so that the game can
 * react to the release. The finer methods only set the input and leave the stepping to the caller.
 */
#include "hands.h"

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/navigation.h"
#include "engine/render/camera.h"
#include "engine/ui/joystick.h"
#include "inspect.h"

namespace playtest {
namespace {

using engine::Vector2;
using engine::Vector3;

constexpr int kFinger = 0;
constexpr float kArrived = 0.25f;
constexpr float kCornerPassed = 0.05f;
constexpr float kGroundSearch = 3;

// Drops the height, so that slopes and steps count neither for distance nor for direction.
Vector3 Level(Vector3 v) { return {v.x, 0, v.z}; }

/// The joystick is relative to the way that the camera faces.
Vector2 AxesFor(Vector3 direction) {
    // Turning by the opposite of the camera's yaw takes a world direction into the camera's own.
    // Without a camera the yaw is 0.
    const engine::Ref<engine::Camera> camera = engine::Camera::Main();
    const float yaw = camera ? camera->GetTransform().EulerAngles().y : 0;
    const Vector3 seen = engine::Euler(0, -yaw, 0) * engine::Normalized(direction);
    return {seen.x, seen.z};
}

}  // namespace

bool Hands::Press(const engine::SceneObject& object, double seconds) {
    const std::optional<Vector2> point = engine::ui::TouchPointOf(object);
    if (point) Drag(*point, *point, seconds);
    return point.has_value();
}

void Hands::Drag(Vector2 from, Vector2 to, double seconds) {
    FingerDown(from);
    // At least one frame passes between press and release, however short the time. A tap of 0.05 s
    // holds for 3 frames.
    const int frames = std::max(1, engine::RoundToInt(seconds / Driver::kFrame));
    for (int frame = 1; frame <= frames; ++frame) {
        _driver.Step();
        if (from == to) continue;
        _finger = engine::Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames));
        engine::input::MovePointer(kFinger, *_finger);
    }
    FingerUp();
    _driver.Step();
}

void Hands::Stick(Vector2 axes, double seconds) {
    // The condition never holds, so the stick is set anew before each step until the time is up.
    _driver.WaitUntil(seconds, [&] {
        Steer(axes);
        return false;
    });
    LetGo();
    _driver.Step();
}

bool Hands::WalkTo(engine::Ref<engine::Transform> target, double seconds) {
    const bool arrived = _driver.WaitUntil(seconds, [&] { return !target || SteerTo(target->Position()); });
    LetGo();
    _driver.Step();
    return arrived;
}

void Hands::FingerDown(Vector2 point) {
    // A finger already down stays where it was first put.
    if (_finger) return;
    _finger = point;
    engine::input::PressPointer(kFinger, point);
}

void Hands::FingerUp() {
    if (_finger) engine::input::ReleasePointer(kFinger, *std::exchange(_finger, std::nullopt));
}

void Hands::Steer(Vector2 axes) {
    // A search of all scenes takes several frames' worth of time.
    if (!_joystick) _joystick = engine::Joystick::Find("Movement");
    if (_joystick) _thumb.Hold(*_joystick, axes);
}

void Hands::SteerAlong(Vector3 direction) { Steer(AxesFor(Level(direction))); }

// Works out the path afresh at each call, so call it every frame. Without a player it answers
// false and leaves the stick as it is.
bool Hands::SteerTo(Vector3 place) {
    const engine::Ref<engine::SceneObject> player = FindPlayer();
    if (!player) return false;
    const Vector3 position = player->GetTransform().Position();
    // Without walkable ground within kGroundSearch of the place, the place itself is the goal.
    const Vector3 goal = engine::Navigation::SamplePosition(place, kGroundSearch).value_or(place);
    if (engine::Length(Level(goal - position)) < kArrived) {
        LetGo();
        return true;
    }

    // Around ground that the player may not set foot on, or else, where the way is shut, up to what shuts it: doors
    // open for those who come near.
    const engine::Ref<engine::NavAgent> agent = player->GetComponent<engine::NavAgent>();
    engine::NavPath path =
        engine::Navigation::CalculatePath(position, goal, agent ? agent->Filter() : engine::NavFilter{});
    if (path.status != engine::NavPathStatus::Complete) path = engine::Navigation::CalculatePath(position, goal);
    Vector3 next = goal;
    for (const Vector3& corner : path.corners) {
        // A corner underfoot gives no useful direction, so the first one farther off is taken:
        // with corners 0, 0.04 and 2 away, the last. If none is, the way leads straight to the
        // goal.
        if (engine::Length(Level(corner - position)) <= kCornerPassed) continue;
        next = corner;
        break;
    }
    SteerAlong(next - position);
    return false;
}

}  // namespace playtest

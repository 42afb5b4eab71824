/*
 * Turns a test's gestures into pointer input, stepping the world after each change so that the
 * game sees it. The last point of each finger is remembered, because a release has to say where it
 * happens.
 */
#include "support/ui_test.h"

#include "engine/input/input.h"
#include "engine/ui/joystick.h"

namespace support {

using engine::Vector2;

void UiTest::Hold(const engine::SceneObject& object, int frames) {
    const std::optional<Vector2> point = engine::ui::TouchPointOf(object);
    ASSERT_TRUE(point) << object.Path() << " is hidden or covered";
    Press(*point);
    // Press has already stepped one frame, so a tap, which holds for 1, steps none here.
    Step(frames - 1);
    Release();
}

void UiTest::TapAt(Vector2 point) {
    Press(point);
    Release();
}

void UiTest::Press(Vector2 point, int finger) {
    engine::input::PressPointer(finger, _fingers[finger] = point);
    Step();
}

void UiTest::MoveTo(Vector2 point, int finger) {
    engine::input::MovePointer(finger, _fingers[finger] = point);
    Step();
}

void UiTest::Release(int finger) {
    // Throws for a finger that was never pressed or moved.
    engine::input::ReleasePointer(finger, _fingers.at(finger));
    Step();
}

void UiTest::Drag(Vector2 from, Vector2 to, int frames) {
    Press(from);
    // Starts one step along and ends exactly on the target: 10 frames go from 0.1 to 1.
    for (int frame = 1; frame <= frames; ++frame) MoveTo(engine::Lerp(from, to, float(frame) / frames));
    Release();
}

bool UiTest::HoldStick(Vector2 axes) {
    const bool held = _stick.Hold(*engine::Joystick::Find("Movement"), axes);
    Step();
    return held;
}

void UiTest::ReleaseStick() {
    _stick.Release();
    Step();
}

}  // namespace support

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/math.h"

namespace engine {

class Button;
class Joystick;
class SceneObject;

/// The interface as a player sees it. Points are screen pixels, y up.
namespace ui {

/// The middle of an object of a canvas.
Vector2 ScreenPointOf(const SceneObject& object);

/// The object of the topmost graphic that blocks touches there, on any canvas.
Ref<SceneObject> HitAt(Vector2 point);
/// The nearest object from this one upwards with an enabled pointer handler.
Ref<SceneObject> HandlerOf(Ref<SceneObject> object);
/// The object that a press there would go to.
Ref<SceneObject> HandlerAt(Vector2 point);

/// Where a press reaches the object, as near its middle as may be; none when it is hidden, covered or off screen.
std::optional<Vector2> TouchPointOf(const SceneObject& object);

/// The buttons that can be seen and would click if they were tapped, in drawing order.
std::vector<Ref<Button>> TappableButtons();
/// The texts on screen that are not faded out or scrolled away, without their tags. They may lie behind a popup.
std::vector<std::string> VisibleTexts();

/// A finger that steers a joystick through the same input as the player's.
class JoystickFinger {
public:
    explicit JoystickFinger(int pointer = 9) : _pointer(pointer) {}

    /// Takes effect in the next frame. False when the joystick is switched off or cannot be reached.
    bool Hold(Joystick& joystick, Vector2 axes);
    void Release();

private:
    int _pointer;
    Ref<Joystick> _joystick;
    int64_t _pressFrame = 0;
    Vector2 _origin{0};
    Vector2 _position{0};
};

}  // namespace ui
}  // namespace engine

#pragma once

#include <map>

#include "engine/ui/ui_probe.h"
#include "support/world_test.h"

namespace support {

/// A world in which a test acts as a finger would. Each action steps the frames that it takes.
class UiTest : public virtual WorldTest {
protected:
    /// Presses an object and lets go again. The test fails if the object is hidden or covered.
    void Tap(const engine::SceneObject& object) { Hold(object, 1); }
    void Tap(const engine::Component& component) { Tap(component.GetObject()); }
    void Hold(const engine::SceneObject& object, int frames);
    void Hold(const engine::Component& component, int frames) { Hold(component.GetObject(), frames); }

    // In screen pixels, y up.
    void TapAt(engine::Vector2 point);
    void Press(engine::Vector2 point, int finger = 0);
    void MoveTo(engine::Vector2 point, int finger = 0);
    void Release(int finger = 0);
    void Drag(engine::Vector2 from, engine::Vector2 to, int frames = 10);

    /// Holds the "Movement" joystick until it is released, and answers whether it could be reached.
    bool HoldStick(engine::Vector2 axes);
    void ReleaseStick();

private:
    std::map<int, engine::Vector2> _fingers;
    engine::ui::JoystickFinger _stick;
};

}  // namespace support

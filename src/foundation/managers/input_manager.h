#pragma once

#include "foundation/core/singleton.h"

namespace engine {
class Joystick;
}

namespace game {

/// Switches the movement joystick on and off.
class InputManager : public KelvoStudio::Singleton<InputManager> {
public:
    // Authored; when left empty, the joystick named "Movement".
    engine::Ref<engine::Joystick> joystick;

    void SetJoystickActive(bool state);

private:
    void RegisterInstance() override;
};

}  // namespace game

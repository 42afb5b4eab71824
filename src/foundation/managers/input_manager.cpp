/*
 * Looks a joystick up by name only when none was authored, and leaves one that is already inactive
 * alone when asked to switch it off.
 */
#include "foundation/managers/input_manager.h"

#include "engine/ui/joystick.h"

namespace game {

void InputManager::RegisterInstance() {
    Singleton::RegisterInstance();
    if (!joystick) joystick = engine::Joystick::Find("Movement");
}

void InputManager::SetJoystickActive(bool state) {
    if (state || joystick->IsActiveAndEnabled()) joystick->SetEnabled(state);
}

}  // namespace game

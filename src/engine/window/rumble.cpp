#include "engine/window/rumble.h"

#include <SDL.h>

#include "engine/math/math.h"

namespace engine {

bool Rumble(float strength, float seconds) {
    if (!SDL_WasInit(SDL_INIT_JOYSTICK)) return false;
    const auto motor = static_cast<Uint16>(Clamp01(strength) * 0xFFFF);
    const auto milliseconds = static_cast<Uint32>(Clamp(seconds, 0.0f, 60.0f) * 1000.0f);

    bool felt = false;
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        SDL_Joystick* device = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(i));
        if (!device) device = SDL_JoystickOpen(i);  // It stays open until the window closes.
        if (device && SDL_JoystickRumble(device, motor, motor, milliseconds) == 0) felt = true;
    }
    return felt;
}

}  // namespace engine

/*
 * Passes presses and releases on to the effects while the button is interactable.
 */
#include "presentation/ui/button_touch_effect_listener.h"

#include "engine/ui/button.h"

namespace game {

void ButtonTouchEffectListener::SetHeld(bool held) {
    if (button->Interactable()) effectsContainer.SetActivity(held);
}

}  // namespace game

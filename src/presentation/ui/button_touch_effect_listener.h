#pragma once

#include "engine/ui/pointer.h"
#include "presentation/effects/effects_container.h"

namespace engine {
class Button;
}

namespace game {

/// Plays effects for as long as an interactable button is held.
class ButtonTouchEffectListener : public engine::Component, public engine::PointerHandler {
public:
    // Authored.
    engine::Ref<engine::Button> button;
    EffectsContainer effectsContainer;

    void OnPointerDown(const engine::PointerEvent&) override { SetHeld(true); }
    void OnPointerUp(const engine::PointerEvent&) override { SetHeld(false); }
    void OnPointerExit(const engine::PointerEvent&) override { SetHeld(false); }

private:
    void SetHeld(bool held);
};

}  // namespace game

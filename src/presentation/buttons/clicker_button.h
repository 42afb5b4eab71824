#pragma once

#include <functional>

#include "engine/ui/pointer.h"
#include "engine/world/component.h"

namespace engine {
class Button;
class Joystick;
}  // namespace engine

namespace game {

/// The dig button. While it is held, it clicks and sends the level one tap in every frame.
class ClickerButton : public engine::Component, public engine::PointerHandler {
public:
    // Authored.
    engine::Ref<engine::Button> button;
    /// A press that slides this far from where it began, in canvas units, leaves the digging and steers the
    /// movement stick instead, as the button lies where a thumb comes to rest. 0 keeps every press on the button.
    float steerDistance = 0;

    /// Raised with every click of the button.
    engine::Event<> OnExtraClick;

    /// The action ends with its owner.
    void AddOnClickAction(const engine::Object* owner, std::function<void()> onClick);
    void SetButtonInteractable(bool state);
    void ResetHold() { _isHolding = false; }
    void ClickAnimation();

private:
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnPointerDown(const engine::PointerEvent&) override {
        _isHolding = true;
        _steered = false;
    }
    void OnPointerDrag(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
    void RaiseExtraClick() {
        if (!_steered) OnExtraClick.Raise();
    }
    void OnCountdownAdd();
    void OnStaminaDepleted();
    void OnStaminaReCharged();

    /// Keeps the button dead while a restart shows; nothing in the game sets it, only authored data could.
    bool _restartShowing = false;
    bool _isHolding = false;
    /// The stick that a sliding press steers, while it does.
    engine::Ref<engine::Joystick> _steering;
    /// The press steered: its release on the button is no tap on it.
    bool _steered = false;
};

}  // namespace game

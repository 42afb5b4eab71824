/*
 * Turns presses of the dig button into clicks and level taps, and hands a sliding press over to
 * the movement stick. A press sets _isHolding, on which OnFrame acts; once the slide is long
 * enough, _steering receives the press's further events instead. _steered outlives the release, so
 * that a click arriving after it is still ignored, and only the next press clears it. Running out
 * of stamina ends the hold and disables the button.
 */
#include "presentation/buttons/clicker_button.h"

#include "digging/level/prison_level_controller.h"
#include "digging/mining/mine_controller.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/joystick.h"

namespace game {

void ClickerButton::OnEnable() {
    button->onClick.Add(this, &ClickerButton::RaiseExtraClick);
    PrisonLevelController::onCountdownAdd.Add(this, &ClickerButton::OnCountdownAdd);
    MineController::OnStaminaReCharged.Add(this, &ClickerButton::OnStaminaReCharged);
    MineController::OnStaminaDepleted.Add(this, &ClickerButton::OnStaminaDepleted);
}

void ClickerButton::OnDisable() {
    if (button) button->onClick.Remove(this, &ClickerButton::RaiseExtraClick);
    PrisonLevelController::onCountdownAdd.RemoveAll(this);
    MineController::OnStaminaReCharged.RemoveAll(this);
    MineController::OnStaminaDepleted.RemoveAll(this);
}

void ClickerButton::OnDestroy() {
    if (button) button->onClick.Clear();
}

void ClickerButton::OnFrame() {
    if (!_isHolding) return;
    // Reaches RaiseExtraClick as a real click does, so listeners cannot tell a hold from quick
    // tapping.
    button->onClick.Raise();
    PrisonLevelController::Instance()->OnClick();
}

void ClickerButton::OnPointerDrag(const engine::PointerEvent& event) {
    if (_steering) return static_cast<engine::PointerHandler&>(*_steering).OnPointerDrag(event);
    if (steerDistance <= 0) return;
    const auto canvas = engine::Canvas::Of(GetTransform());
    const float scale = canvas ? canvas->ScaleFactor() : 1;
    // The event's positions are scaled, steerDistance is not: 40 units on a canvas scaled by 2
    // need a slide of 80.
    if (engine::Distance(event.position, event.pressPosition) < steerDistance * scale) return;
    const auto stick = engine::Joystick::Find("Movement");
    // With no usable stick the press goes on digging, and the next drag tries again.
    if (!stick || !stick->IsActiveAndEnabled()) return;

    // The stick takes the press from where it began, so that the slide so far already steers.
    _isHolding = false;
    _steering = stick;
    _steered = true;
    engine::PointerEvent start = event;
    start.position = event.pressPosition;
    auto& handler = static_cast<engine::PointerHandler&>(*stick);
    handler.OnPointerDown(start);
    handler.OnPointerDrag(event);
    // The press has left the button for the stick, so the button lets go of its held look, as when the finger leaves
    // it, and the player sees that he no longer digs.
    if (button) static_cast<engine::PointerHandler&>(*button).OnPointerExit(event);
}

void ClickerButton::OnPointerUp(const engine::PointerEvent& event) {
    _isHolding = false;
    // _steering is emptied before the stick hears of the release, so the stick gets it once.
    if (const auto stick = std::exchange(_steering, {}))
        static_cast<engine::PointerHandler&>(*stick).OnPointerUp(event);
}

void ClickerButton::AddOnClickAction(const engine::Object* owner, std::function<void()> onClick) {
    OnExtraClick.Add(owner, std::move(onClick));
}

void ClickerButton::SetButtonInteractable(bool state) { button->SetInteractable(state && !_restartShowing); }

void ClickerButton::ClickAnimation() {
    if (_steered) return;
    // Ends the punch still running, so that quick clicks do not pile up their scales.
    engine::tween::CompleteSilentlyOf(GetTransform());
    engine::tween::PunchScale(GetTransform(), engine::kOne * 0.075f, 0.25f, 1, 1);
}

void ClickerButton::OnCountdownAdd() {
    _restartShowing = false;
    SetButtonInteractable(true);
}

void ClickerButton::OnStaminaDepleted() {
    // The hold ends here, so recharged stamina alone does not resume the digging; it takes a new
    // press.
    _isHolding = false;
    button->SetEnabled(false);
}

void ClickerButton::OnStaminaReCharged() { button->SetEnabled(true); }

}  // namespace game

/*
 * Keeps one deflection from a finger and one from keys, and the finger's wins while a pointer
 * holds the stick. The press fixes the origin, drags are measured from it, and the release frees
 * the stick for another pointer. The stick is listed in the UiSystem only while it is enabled.
 */
#include "engine/ui/joystick.h"

#include "engine/ui/ui_probe.h"
#include "engine/ui/ui_system.h"
#include "engine/world/scene_object.h"
#include "engine/world/world.h"

namespace engine {

Ref<Joystick> Joystick::Find(std::string_view name) {
    for (const Ref<Joystick>& joystick : FindComponents<Joystick>(Inactive::Include)) {
        if (joystick->joystickName == name) return joystick;
    }
    return {};
}

Vector2 Joystick::Axes() const {
    if (!IsActiveAndEnabled()) return Vector2(0);
    return _pointer ? _fingerAxes : _keyAxes;
}

bool Joystick::IsHeld() const { return IsActiveAndEnabled() && (_pointer || _keyAxes != Vector2(0)); }

void Joystick::SteerByKeys(Vector2 axes) {
    // Keys cannot take hold of it through a popup that a finger could not get past.
    const bool takesHold = _keyAxes == Vector2(0) && axes != Vector2(0);
    // Only the step from zero to a deflection is tested; turning and letting go pass through.
    if (!takesHold || ui::TouchPointOf(GetObject())) _keyAxes = axes;
}

void Joystick::OnEnable() {
    World::Get<UiSystem>().joysticks.emplace_back(this);
    Show();
}

void Joystick::OnDisable() {
    std::erase(World::Get<UiSystem>().joysticks, this);
    _keyAxes = Vector2(0);
    Show();
}

void Joystick::OnPointerDown(const PointerEvent& event) {
    // A second finger is ignored until the first lifts.
    if (_pointer) return;
    _pointer = event.pointer;
    _origin = event.LocalPoint(GetRect());
    OnPointerDrag(event);
}

void Joystick::OnPointerDrag(const PointerEvent& event) {
    if (_pointer != event.pointer) return;
    // With a radius of 60, a drag of 30 units gives 0.5 and one of 90 is held at 1.
    _fingerAxes = ClampLength((event.LocalPoint(GetRect()) - _origin) / radius, 1);
    Show();
}

void Joystick::OnPointerUp(const PointerEvent& event) {
    if (_pointer != event.pointer) return;
    _pointer.reset();
    Show();
}

void Joystick::Show() {
    if (knob) knob->GetTransform().SetLocalPosition({_fingerAxes * radius, 0});
    if (!base) return;
    base->GetTransform().SetLocalPosition({_origin, 0});
    base->SetActive(_pointer && IsActiveAndEnabled());
}

}  // namespace engine

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/ui/pointer.h"

namespace engine {

/// A stick that appears wherever its rectangle is pressed. WASD and the arrows steer it too.
/// Disabling the component switches it off; a finger that stays down steers again once it is enabled.
class Joystick : public UiComponent, public PointerHandler {
public:
    /// Also one that is switched off or inactive.
    static Ref<Joystick> Find(std::string_view name);

    std::string joystickName = "Movement";
    /// The way to full deflection, in canvas units.
    float radius = 60;
    /// Optional: a child that is shown at the press, and its own child that follows the finger.
    Ref<SceneObject> base;
    Ref<SceneObject> knob;

    /// No longer than 1; zero while it is switched off.
    Vector2 Axes() const;
    float Horizontal() const { return Axes().x; }
    float Vertical() const { return Axes().y; }
    /// True while a finger or a key steers it.
    bool IsHeld() const;

    void SteerByKeys(Vector2 axes);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    bool KeepsDrags() const override { return true; }

    void Show();

    std::optional<int> _pointer;
    Vector2 _origin{0};
    Vector2 _fingerAxes{0};
    Vector2 _keyAxes{0};
};

}  // namespace engine

/*
 * Converts pointer positions into a rectangle's own space, and enters shortcuts and event settings
 * in the shared UiSystem.
 */
#include "engine/ui/pointer.h"

#include "engine/ui/canvas.h"
#include "engine/ui/ui_system.h"
#include "engine/world/transform.h"
#include "engine/world/world.h"

namespace engine {

Vector2 PointerEvent::LocalPoint(const UiRect& rect) const {
    const Ref<Canvas> canvas = Canvas::Of(rect.GetTransform());
    // Without a canvas, or where it yields no world point, the result is kZero, just like a real
    // point at the rectangle's origin.
    const std::optional<Vector3> point = canvas ? canvas->ScreenToWorld(position) : std::nullopt;
    return point ? rect.GetTransform().InverseTransformPoint(*point) : kZero;
}

void KeyShortcut::OnEnable() { World::Get<UiSystem>().shortcuts.emplace_back(this); }
void KeyShortcut::OnDisable() { std::erase(World::Get<UiSystem>().shortcuts, this); }

void InputEventSystem::OnEnable() { World::Get<UiSystem>().settings = this; }

}  // namespace engine

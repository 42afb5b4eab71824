/*
 * Carries one pointer from press to release. Construction finds what was hit and sends the down to
 * the target's handlers; each move then feeds the scroll view that has taken over, or asks whether
 * one should, before the handlers hear of the drag. On a takeover by a view with another target
 * around it, the old handlers get their up before the new ones get a down, so that downs and ups
 * stay paired.
 */
#include "engine/ui/pointer_press.h"

#include <algorithm>

#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_probe.h"
#include "engine/world/scene_object.h"

namespace engine {

PointerPress::PointerPress(int pointer, Vector2 position)
    : _event{pointer, position, position}, _hit(ui::HitAt(position)) {
    Begin(ui::HandlerOf(_hit));
}

void PointerPress::Move(Vector2 position, float dragThreshold) {
    if (position == _event.position) return;
    _event.position = position;
    if (!_scrolling) OfferToScrollView(dragThreshold);
    if (_scrolling) _scrolling->Drag(_event);

    Send(&PointerHandler::OnPointerDrag);
    // The exit goes out on the change from over to not over, so coming back and leaving again
    // sends it once more.
    const bool wasOver = std::exchange(_over, IsOverTarget());
    if (wasOver && !_over) Send(&PointerHandler::OnPointerExit);
}

void PointerPress::Release(bool mayClick) {
    // Judged before the up, which may move the control from under the pointer.
    const bool clicks = mayClick && !_scrolling && _target && ui::HandlerAt(_event.position) == _target;
    if (_scrolling) _scrolling->EndDrag();
    Send(&PointerHandler::OnPointerUp, true);
    if (clicks) Send(&PointerHandler::OnPointerClick);
}

void PointerPress::Begin(Ref<SceneObject> target) {
    _target = target;
    _handlers.clear();
    if (!target) return;
    for (const Ref<Component>& component : target->GetComponents<Component>()) {
        if (component->IsActiveAndEnabled() && component.As<PointerHandler>()) _handlers.push_back(component);
    }
    Send(&PointerHandler::OnPointerDown);
}

void PointerPress::Send(void (PointerHandler::*callback)(const PointerEvent&), bool evenIfDisabled) const {
    for (const Ref<Component>& component : _handlers) {
        if (!component || !(evenIfDisabled || component->IsActiveAndEnabled())) continue;
        Guarded(component, [&] { (*component.As<PointerHandler>().*callback)(_event); });
    }
}

bool PointerPress::IsOverTarget() const {
    if (!_target) return false;
    const Ref<SceneObject> hit = ui::HitAt(_event.position);
    return hit && hit->GetTransform().IsChildOf(_target->GetTransform());
}

void PointerPress::OfferToScrollView(float dragThreshold) {
    const auto keepsDrags = [](Ref<Component> handler) {
        return handler && handler.As<PointerHandler>()->KeepsDrags();
    };
    if (!_hit || std::ranges::any_of(_handlers, keepsDrags)) return;

    const Ref<Canvas> canvas = Canvas::Of(_hit->GetTransform());
    const Vector2 moved = _event.position - _event.pressPosition;
    // The threshold is in canvas units and the movement in screen pixels: 10 units at a scale
    // factor of 2 take 20 pixels.
    if (!canvas || Length(moved) < dragThreshold * canvas->ScaleFactor()) return;

    for (const Ref<ScrollView>& view : _hit->GetComponentsInParent<ScrollView>()) {
        // A view that does not scroll along the main direction of the movement is passed over, so
        // a sideways list inside a vertical page leaves vertical drags to the page.
        if (!view->TakesDrag(moved)) continue;
        _scrolling = view;
        view->BeginDrag(_event);
        // The control that was pressed lets go, and whoever listens around the view hears the rest.
        const Ref<SceneObject> heir = ui::HandlerOf(view->GetObject());
        if (heir == _target) return;
        // The up has to go out first, because Begin replaces the list of handlers.
        Send(&PointerHandler::OnPointerUp, true);
        return Begin(heir);
    }
}

}  // namespace engine

#include "engine/ui/ui_rect.h"

#include <typeinfo>

#include "engine/world/scene_object.h"

namespace engine {

UiRect* UiRect::Of(const Transform* transform) {
    if (!transform) return nullptr;
    for (const auto& owned : transform->GetObject().Components()) {
        Component& component = *owned;
        if (typeid(component) == typeid(UiRect)) return static_cast<UiRect*>(&component);
    }
    return nullptr;
}

void UiRect::SetAnchors(Vector2 min, Vector2 max) {
    const Vector2 position = AnchoredPosition();
    _anchorMin = min;
    _anchorMax = max;
    Place(position);
}

void UiRect::SetPivot(Vector2 pivot) {
    const Vector2 position = AnchoredPosition();
    _pivot = pivot;
    Place(position);
}

Vector2 UiRect::AnchoredPosition() const { return Vector2(GetTransform().LocalPosition()) - AnchorPoint(ParentRect()); }

void UiRect::SetAnchoredPosition(Vector2 position) {
    Transform& transform = GetTransform();
    _anchorPoint = AnchorPoint(ParentRect());
    transform.SetLocalPosition({_anchorPoint + position, transform.LocalPosition().z});
}

void UiRect::SetSizeDelta(Vector2 delta) {
    _sizeDelta = delta;
    Place(AnchoredPosition());
}

void UiRect::SetOffsets(Vector2 min, Vector2 max) {
    _sizeDelta = max - min;
    Place(min + _sizeDelta * _pivot);
}

void UiRect::SetSize(Vector2 size) { SetSizeDelta(size - ParentRect().Size() * (_anchorMax - _anchorMin)); }

Vector3 UiRect::WorldCenter() const { return GetTransform().TransformPoint({LocalRect().Center(), 0}); }

// The transform has settled the position already. Between two rectangles the size is kept too, so that a stretched
// control that is lifted to another layer looks the same there.
void UiRect::OnParentChanged() {
    const UiRect* parent = Of(GetTransform().Parent());
    if (parent == _parent.Get()) return;
    if (parent && _parent) return SetSize(_size);
    Place(AnchoredPosition());
}

Rect UiRect::ParentRect() const {
    const UiRect* parent = Of(GetTransform().Parent());
    return parent ? parent->LocalRect() : Rect{};
}

Vector2 UiRect::AnchorPoint(const Rect& parent) const {
    return parent.min + parent.Size() * glm::mix(_anchorMin, _anchorMax, _pivot);
}

void UiRect::Place(Vector2 anchoredPosition) {
    _parent = Of(GetTransform().Parent());
    _size = ParentRect().Size() * (_anchorMax - _anchorMin) + _sizeDelta;
    SetAnchoredPosition(anchoredPosition);

    for (const Transform* transform : GetTransform().Children()) {
        UiRect* child = Of(transform);
        if (!child) continue;
        child->OnParentChanged();
        child->Place(Vector2(transform->LocalPosition()) - child->_anchorPoint);
    }
}

}  // namespace engine

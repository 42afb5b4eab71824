/*
 * Finds or adds a component's rectangle, and folds what groups and masks impose into the UiContext
 * they are given.
 */
#include "engine/ui/ui_component.h"

#include "engine/world/scene_object.h"

namespace engine {

UiRect& UiComponent::GetRect() const {
    if (!_rect) _rect = UiRect::Of(&GetTransform());
    if (!_rect) _rect = GetObject().AddComponent<UiRect>();
    return *_rect;
}

void CanvasGroup::Affect(UiContext& context) const {
    if (!Enabled()) return;
    // Nested groups multiply: 0.5 inside 0.5 gives 0.25.
    context.tint.a *= _alpha;
    // An inner group cannot turn touches on again.
    context.blocksTouches &= _blocksTouches;
}

void ClipMask::Affect(UiContext& context) const {
    if (!Enabled()) return;
    const Matrix4 toCanvas = context.worldToCanvas * GetTransform().WorldMatrix();
    const Rect local = GetRect().LocalRect();
    const Vector2 a = TransformPoint(toCanvas, {local.min, 0});
    const Vector2 b = TransformPoint(toCanvas, {local.max, 0});
    // A negative scale swaps the corners, so they are sorted again.
    Rect clip{glm::min(a, b), glm::max(a, b)};
    if (context.clip) clip = {glm::max(clip.min, context.clip->min), glm::min(clip.max, context.clip->max)};
    // Clips that do not meet, such as 0 to 5 and 10 to 20, collapse to an empty 10 to 10.
    context.clip = Rect{clip.min, glm::max(clip.min, clip.max)};
}

}  // namespace engine

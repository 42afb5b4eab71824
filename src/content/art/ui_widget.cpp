/*
 * Does the rectangle arithmetic behind the chained calls of Widget. Anchors, pivot, size and
 * offsets depend on each other, so the functions read what must survive before they set anything,
 * then write it back. Giving a size also stops layouts and text fitters from overwriting it.
 */
#include "content/art/ui_widget.h"

#include "engine/ui/label.h"

namespace content::kit {

engine::UiRect& Node::Rect() const {
    engine::UiRect* rect = engine::UiRect::Of(&_object->GetTransform());
    return rect ? *rect : Add<engine::UiRect>();
}

void Node::PlaceAt(Vector2 anchor, Vector2 offset) const {
    engine::UiRect& rect = Rect();
    const Vector2 size = rect.Size();
    rect.SetAnchors(anchor, anchor);
    rect.SetSize(size);
    // What follows its content grows away from the anchor. All else keeps its pivot, so that it pulses about its
    // middle.
    if (_object->GetComponent<engine::Layout>()) rect.SetPivot(anchor);
    // With anchor (1, 1), a centred pivot and size 100 x 40 this adds (-50, -20), which puts the
    // top right corners together.
    rect.SetAnchoredPosition(offset + (rect.Pivot() - anchor) * size);
}

void Node::Span(Vector2 anchorMin, Vector2 anchorMax, Padding insets) const {
    Rect().SetAnchors(anchorMin, anchorMax);
    Rect().SetOffsets({insets.left, insets.bottom}, {-insets.right, -insets.top});
    if (const auto group = _object->GetComponent<engine::LayoutGroup>()) group->fitHeight = false;
    if (const auto fitter = _object->GetComponent<engine::TextFitter>()) fitter->SetEnabled(false);
}

void Node::FixLength(int axis, float length) const {
    engine::UiRect& rect = Rect();
    const Vector2 anchor = glm::mix(rect.AnchorMin(), rect.AnchorMax(), 0.5f);
    Vector2 growth(0);
    growth[axis] = length - rect.Size()[axis];
    rect.SetSize(rect.Size() + growth);
    // Keeps the point at the anchor still: anchored left with a centred pivot, 20 more width moves
    // the pivot 10 right.
    rect.SetAnchoredPosition(rect.AnchoredPosition() + (rect.Pivot() - anchor) * growth);

    if (const auto group = _object->GetComponent<engine::LayoutGroup>())
        (axis == 0 ? group->fitWidth : group->fitHeight) = false;
    const auto fitter = _object->GetComponent<engine::TextFitter>();
    // The fitter drives the height of wrapped text and the width of a single line; fixing the
    // other axis leaves it running.
    if (fitter && (axis == 1) == _object->GetComponent<engine::Label>()->style.wrap) fitter->SetEnabled(false);
}

void Node::MovePivot(Vector2 pivot) const {
    engine::UiRect& rect = Rect();
    const Vector2 min = rect.OffsetMin(), max = rect.OffsetMax();
    rect.SetPivot(pivot);
    rect.SetOffsets(min, max);
}

}  // namespace content::kit

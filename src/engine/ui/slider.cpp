/*
 * Turns a drag along the handle's parent, or along the slider itself if it has no handle, into a
 * clamped value that the fill and the handle's anchors show.
 */
#include "engine/ui/slider.h"

#include "engine/ui/image.h"
#include "engine/world/transform.h"

namespace engine {

void Slider::SetRange(float min, float max) {
    _min = min;
    _max = max;
    SetValueWithoutNotify(_value);
}

void Slider::SetValue(float value) {
    const float before = _value;
    SetValueWithoutNotify(value);
    // Compared after clamping, so dragging on beyond an end raises nothing.
    if (_value != before) onValueChanged.Raise(_value);
}

void Slider::SetValueWithoutNotify(float value) {
    _value = Clamp(value, _min, _max);
    Show();
}

void Slider::OnPointerDrag(const PointerEvent& event) {
    if (!IsUsable()) return;
    const UiRect& track = handle ? *UiRect::Of(handle->GetTransform().Parent()) : GetRect();
    const Rect way = track.LocalRect();
    // On a track from -50 to 50 with a range of 0 to 10, a pointer at 0 gives 5.
    SetValue(Lerp(_min, _max, InverseLerp(way.min.x, way.max.x, event.LocalPoint(track).x)));
}

void Slider::Show() {
    const float share = InverseLerp(_min, _max, _value);
    if (fill) fill->SetFillAmount(share);
    if (handle) handle->SetAnchors({share, handle->AnchorMin().y}, {share, handle->AnchorMax().y});
}

}  // namespace engine

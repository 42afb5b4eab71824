#pragma once

#include "engine/math/shapes.h"
#include "engine/world/component.h"

namespace engine {

/// A rectangle hung in its parent's by anchors. Its pivot is the transform's position, so moving the transform and
/// setting the anchored position are one and the same. It is valid at all times, also on inactive objects.
class UiRect final : public Component {
public:
    /// Null when the object has none.
    static UiRect* Of(const Transform* transform);

    UiRect() { executionOrder = kEngineOrder; }

    // For the row, column or grid that it lies in.
    bool ignoreLayout = false;
    float flex = 0;  ///< Above 0, its length is this share of the room that its fixed siblings leave.

    /// Shares of the parent's rectangle, from its lower left. Setting them keeps the anchored position and size delta.
    Vector2 AnchorMin() const { return _anchorMin; }
    Vector2 AnchorMax() const { return _anchorMax; }
    Vector2 Pivot() const { return _pivot; }
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 pivot);

    /// The pivot's offset from its place between the anchors.
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);

    /// How much larger it is than the space between its anchors.
    Vector2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 delta);

    /// The lower-left and upper-right corners' offsets from their anchors.
    Vector2 OffsetMin() const { return AnchoredPosition() - _sizeDelta * _pivot; }
    Vector2 OffsetMax() const { return OffsetMin() + _sizeDelta; }
    void SetOffsetMin(Vector2 offset) { SetOffsets(offset, OffsetMax()); }
    void SetOffsetMax(Vector2 offset) { SetOffsets(OffsetMin(), offset); }
    void SetOffsets(Vector2 min, Vector2 max);

    /// The true size, whatever the anchors.
    Vector2 Size() const { return _size; }
    float Width() const { return _size.x; }
    float Height() const { return _size.y; }
    void SetSize(Vector2 size);
    void SetWidth(float width) { SetSize({width, _size.y}); }
    void SetHeight(float height) { SetSize({_size.x, height}); }

    /// In its own space, where the pivot is the origin.
    Rect LocalRect() const { return {-_size * _pivot, _size * (1.0f - _pivot)}; }
    Vector3 WorldCenter() const;

private:
    void OnCreate() override { OnParentChanged(); }
    void OnParentChanged() override;

    Rect ParentRect() const;
    Vector2 AnchorPoint(const Rect& parent) const;
    void Place(Vector2 anchoredPosition);

    Vector2 _anchorMin{0.5f};
    Vector2 _anchorMax{0.5f};
    Vector2 _pivot{0.5f};
    Vector2 _sizeDelta{100};

    // As of the last placing.
    Ref<UiRect> _parent;
    Vector2 _anchorPoint{0};
    Vector2 _size{100};
};

}  // namespace engine

#pragma once

#include "engine/ui/control.h"

namespace engine {

/// Shows, and lets the player drag, which part of a scroll view's content is in view.
class Scrollbar : public Control {
public:
    /// Raised by the player's drags only.
    Event<float> onDragged;

    /// Stretched over the visible share of its parent.
    Ref<UiRect> handle;
    bool vertical = true;

    /// From 0 at the left or bottom to 1.
    float Value() const { return _value; }
    void SetValue(float value);
    /// The share of the content that is visible.
    float Size() const { return _size; }
    void SetSize(float size);

private:
    void OnPointerDown(const PointerEvent& event) override { OnPointerDrag(event); }
    void OnPointerDrag(const PointerEvent& event) override;
    bool KeepsDrags() const override { return true; }

    void Show();

    float _value = 0;
    float _size = 1;
};

/// Lets the player drag, fling and wheel its content through its own rectangle. Disabled, it leaves the content alone.
class ScrollView : public UiComponent {
public:
    /// A child.
    Ref<UiRect> content;
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    /// Whether the content springs back when it is pulled past its ends.
    bool bounded = true;
    Ref<Scrollbar> horizontalScrollbar;
    Ref<Scrollbar> verticalScrollbar;

    /// From 0 with the content's left or bottom end in view to 1 at the other.
    Vector2 NormalizedPosition() const;
    void SetHorizontalPosition(float position) { SetPosition(0, position); }
    void SetVerticalPosition(float position) { SetPosition(1, position); }
    /// Brings content that lies past its ends back at once.
    void ClampToEnds() { MoveTo(Position() - Overshoot(Position())); }
    void StopMovement() { _velocity = Vector2(0); }

    // For the pointer that moves it.
    bool TakesDrag(Vector2 moved) const;
    void BeginDrag(const PointerEvent& event);
    void Drag(const PointerEvent& event);
    void EndDrag() { _dragging = false; }
    void TurnWheel(float notches);

private:
    void OnStart() override;
    void OnDisable() override;
    void OnAfterFrame() override;

    Vector2 Axes() const { return {horizontal ? 1 : 0, vertical ? 1 : 0}; }
    Vector2 Position() const;
    void MoveTo(Vector2 position);
    /// The positions of the content between its ends.
    Rect Range() const;
    Vector2 Overshoot(Vector2 position) const;
    void SetPosition(int axis, float normalized);
    void Glide(float seconds);
    void UpdateScrollbar(Scrollbar* scrollbar, int axis) const;

    bool _dragging = false;
    Vector2 _grip{0};
    Vector2 _lastPosition{0};
    Vector2 _velocity{0};
};

}  // namespace engine

/*
 * Moves a content rectangle through a view by drag, fling, wheel or scrollbar. During a drag the
 * content follows the pointer while its speed is tracked; afterwards Glide uses up that speed
 * frame by frame and pulls the content back into its range. Positions are changed through MoveTo,
 * which leaves alone the axes that do not scroll. Each frame ends by writing size and value to the
 * scrollbars, and as these raise their event only for their own drags, that does not come back as
 * a new position.
 */
#include "engine/ui/scroll_view.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/world/transform.h"

namespace engine {
namespace {

// Rates are for each second.
constexpr float kFriction = 3;
constexpr float kSpring = 14;
constexpr float kSpeedTracking = 20;
/// Past its end the content follows this share of the pointer's way.
constexpr float kStretch = 0.35f;
constexpr float kViewsPerNotch = 0.15f;
constexpr float kRestingSpeed = 2;

}  // namespace

void Scrollbar::SetValue(float value) {
    if (std::exchange(_value, Clamp01(value)) != Clamp01(value)) Show();
}

void Scrollbar::SetSize(float size) {
    if (std::exchange(_size, Clamp01(size)) != Clamp01(size)) Show();
}

void Scrollbar::OnPointerDrag(const PointerEvent& event) {
    if (!IsUsable()) return;
    const int axis = vertical ? 1 : 0;
    const Rect way = GetRect().LocalRect();
    const float share = InverseLerp(way.min[axis], way.max[axis], event.LocalPoint(GetRect())[axis]);
    // The handle's centre follows the pointer: with a size of 0.2 it travels from 0.1 to 0.9 of
    // the way, so a share of 0.3 gives the value 0.25.
    SetValue(InverseLerp(_size / 2, 1 - _size / 2, share));
    onDragged.Raise(_value);
}

void Scrollbar::Show() {
    if (!handle) return;
    const int axis = vertical ? 1 : 0;
    Vector2 min(0), max(1);
    min[axis] = _value * (1 - _size);
    max[axis] = min[axis] + _size;
    handle->SetAnchors(min, max);
}

Vector2 ScrollView::NormalizedPosition() const {
    const Rect range = Range();
    // The ends are swapped because content at its highest position shows its left or bottom end,
    // which counts as 0.
    return {InverseLerp(range.max.x, range.min.x, Position().x), InverseLerp(range.max.y, range.min.y, Position().y)};
}

bool ScrollView::TakesDrag(Vector2 moved) const {
    return IsActiveAndEnabled() && content && (std::abs(moved.x) > std::abs(moved.y) ? horizontal : vertical);
}

void ScrollView::BeginDrag(const PointerEvent& event) {
    _dragging = true;
    _lastPosition = Position();
    // Added back in Drag, so that the content keeps its distance from the pointer instead of
    // jumping to it.
    _grip = _lastPosition - event.LocalPoint(GetRect());
    StopMovement();
}

void ScrollView::Drag(const PointerEvent& event) {
    if (!_dragging) return;
    const Vector2 pulled = event.LocalPoint(GetRect()) + _grip;
    // Takes away 65% of the overshoot: pulled 100 past an end, the content goes 35 past it.
    MoveTo(pulled - Overshoot(pulled) * (1 - kStretch));
}

void ScrollView::TurnWheel(float notches) {
    if (!IsActiveAndEnabled() || !content || !bounded) return;
    const Vector2 direction = vertical ? Vector2(0, -1) : Vector2(1, 0);
    MoveTo(Position() + direction * GetRect().Size() * (notches * kViewsPerNotch));
    ClampToEnds();
    StopMovement();
}

void ScrollView::OnStart() {
    if (horizontalScrollbar) horizontalScrollbar->onDragged.Add(this, &ScrollView::SetHorizontalPosition);
    if (verticalScrollbar) verticalScrollbar->onDragged.Add(this, &ScrollView::SetVerticalPosition);
}

void ScrollView::OnDisable() {
    EndDrag();
    StopMovement();
}

void ScrollView::OnAfterFrame() {
    const float seconds = Time::RealDelta();
    if (!content || seconds <= 0) return;
    if (!_dragging) {
        // Without inertia the velocity is still 0 after a drag, yet the content springs back,
        // since Glide stops early only if nothing overshoots either.
        Glide(seconds);
    } else if (inertia) {
        // Blends towards the latest speed, so that one uneven frame does not decide the fling: a
        // frame of 0.01 seconds counts for 20%.
        _velocity = Lerp(_velocity, (Position() - _lastPosition) / seconds, kSpeedTracking * seconds);
        _lastPosition = Position();
    }
    UpdateScrollbar(horizontalScrollbar, 0);
    UpdateScrollbar(verticalScrollbar, 1);
}

Vector2 ScrollView::Position() const { return content->GetTransform().LocalPosition(); }

void ScrollView::MoveTo(Vector2 position) {
    Transform& transform = content->GetTransform();
    // Adding the difference, rather than setting the position, keeps the content's z.
    transform.SetLocalPosition(transform.LocalPosition() + Vector3((position - Position()) * Axes(), 0));
}

Rect ScrollView::Range() const {
    const Rect view = GetRect().LocalRect();
    const Rect own = content->LocalRect();
    // Content smaller than the view rests where its pivot says.
    const Vector2 spare = glm::max(view.Size() - own.Size(), 0.0f);
    // With a view from -50 to 50 and content from -150 to 150, the highest position is 100, where
    // the lower edges meet, and the lowest is 100 - 200 = -100, where the upper ones do. For
    // smaller content both are the same point.
    const Vector2 highest = view.min - own.min + spare * content->Pivot();
    return {highest - glm::max(own.Size() - view.Size(), 0.0f), highest};
}

Vector2 ScrollView::Overshoot(Vector2 position) const {
    if (!bounded) return Vector2(0);
    const Rect range = Range();
    return (position - glm::clamp(position, range.min, range.max)) * Axes();
}

void ScrollView::SetPosition(int axis, float normalized) {
    const Rect range = Range();
    Vector2 position = Position();
    position[axis] = Lerp(range.max[axis], range.min[axis], normalized);
    MoveTo(position);
    StopMovement();
}

void ScrollView::Glide(float seconds) {
    const Vector2 position = Position() + _velocity * seconds;
    const Vector2 overshoot = Overshoot(position);
    const float distance = Length(overshoot);
    if (_velocity == Vector2(0) && distance == 0) return;

    // The exponential makes the spring independent of the frame rate. Less than 1/7 of a unit from
    // the end it closes the whole gap, as it would otherwise creep on without arriving.
    const float pullBack = distance * kSpring < kRestingSpeed ? 1 : 1 - std::exp(-kSpring * seconds);
    MoveTo(position - overshoot * pullBack);
    // Past an end the speed fades at 28 a second instead of 3, so that a fling soon gives way to
    // the spring.
    _velocity *= std::exp(-(distance > 0 ? 2 * kSpring : kFriction) * seconds);
    if (Length(_velocity) < kRestingSpeed) StopMovement();
}

void ScrollView::UpdateScrollbar(Scrollbar* scrollbar, int axis) const {
    if (!scrollbar) return;
    const float length = content->Size()[axis];
    scrollbar->SetSize(length > 0 ? GetRect().Size()[axis] / length : 1);
    scrollbar->SetValue(NormalizedPosition()[axis]);
}

}  // namespace engine

/*
 * Fits a canvas to its space, converts between screen and world points, and walks the tree below
 * it for drawing and hit testing. Both walks start from RootContext and admit objects through
 * Enter, so they agree on what is left out. Walk visits a parent before its children; TopmostAt
 * tries the children from last to first and the parent after them. Each call takes its UiContext
 * by value, so what a component changes reaches its own subtree but not its siblings.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_system.h"
#include "engine/world/scene_object.h"
#include "engine/world/world.h"

namespace engine {
namespace {

Vector2 ScreenSize() { return {Screen::Width(), Screen::Height()}; }

bool HasArea(const Transform& transform) {
    // The cross product of the world x and y axes is zero when either is squashed or they are
    // parallel; a zero z scale still leaves an area.
    const Matrix4& matrix = transform.WorldMatrix();
    return SqrLength(Cross(matrix[0], matrix[1])) > 0;
}

void SetEvenWorldScale(Transform& transform, float scale) {
    const Ref<Transform> parent = transform.Parent();
    // Dividing by the parent's world scale cancels it: scale 2 under a parent scaled 4 gives a
    // local 0.5. A parent without area is ignored, since its x or y scale may be zero.
    transform.SetLocalScale(scale / (parent && HasArea(*parent) ? parent->WorldScale() : kOne));
}

/// Where a walk of the canvas begins: a world canvas squashed flat has nothing to draw or touch.
std::optional<UiContext> RootContext(const Canvas& canvas) {
    UiContext context;
    if (canvas.Space() != CanvasSpace::Overlay) {
        const Matrix4& world = canvas.GetTransform().WorldMatrix();
        // A zero scale on any axis, z included, leaves the matrix without an inverse.
        if (glm::determinant(world) == 0) return std::nullopt;
        context.worldToCanvas = glm::inverse(world);
    }
    return context;
}

}  // namespace

Ref<Canvas> Canvas::Of(const Transform& transform) { return transform.GetComponentInParent<Canvas>(); }

CanvasSpace Canvas::Space() const { return _space == CanvasSpace::Camera && !_camera ? CanvasSpace::Overlay : _space; }

void Canvas::SetSpace(CanvasSpace space, Ref<Camera> camera) {
    _space = space;
    _camera = camera;
    Fit();
}

// Only a World canvas falls back to the main camera; a Camera canvas that has lost its own gets
// null here.
Ref<Camera> Canvas::GetCamera() const { return _camera || _space != CanvasSpace::World ? _camera : Camera::Main(); }

float Canvas::ScaleFactor() const {
    const Ref<UiScaler> scaler = GetComponent<UiScaler>();
    if (!scaler || !scaler->Enabled()) return 1;
    const Vector2 ratio = ScreenSize() / scaler->referenceSize;
    // The smaller ratio makes the whole reference fit: a 1080 by 2400 screen with a 540 by 960
    // reference gives ratios 2 and 2.5, so the scale is 2 and the canvas 540 by 1200 units.
    return std::min(ratio.x, ratio.y);
}

void Canvas::Fit() {
    if (Space() == CanvasSpace::World) return;
    const float scale = ScaleFactor();
    const Vector2 size = ScreenSize() / scale;
    if (GetRect().SizeDelta() != size) GetRect().SetSizeDelta(size);

    Transform& transform = GetTransform();
    const Vector2 middle = ScreenSize() / 2.0f;
    if (Space() == CanvasSpace::Overlay) {
        transform.SetPositionAndRotation({middle, 0}, kIdentity);
        return SetEvenWorldScale(transform, scale);
    }
    // The camera exists here, because Space() answers Overlay without one.
    const Vector3 center = _camera->ScreenToWorldPoint({middle, planeDistance});
    const Vector3 top = _camera->ScreenToWorldPoint({middle.x, middle.y * 2, planeDistance});
    transform.SetPositionAndRotation(center, _camera->GetTransform().Rotation());
    // Center and top are half the view's height apart at the plane distance, so twice that over
    // size.y is the world length of a canvas unit: 5 apart with a height of 1000 gives 0.01.
    SetEvenWorldScale(transform, 2 * Distance(center, top) / size.y);
}

Vector2 Canvas::WorldToScreen(Vector3 point) const {
    const Ref<Camera> camera = GetCamera();
    return Space() == CanvasSpace::Overlay || !camera ? point : camera->WorldToScreenPoint(point);
}

std::optional<Vector3> Canvas::ScreenToWorld(Vector2 point) const {
    if (Space() == CanvasSpace::Overlay) return Vector3(point, 0);
    const Ref<Camera> camera = GetCamera();
    if (!camera) return std::nullopt;

    const Ray ray = camera->ScreenPointToRay(point);
    const Vector3 normal = GetTransform().Forward();
    const float distance = Dot(GetTransform().Position() - ray.origin, normal) / Dot(ray.direction, normal);
    // A ray parallel to the plane divides by zero and gives an infinity or NaN; a negative
    // distance means that the plane lies behind the ray's origin.
    if (!std::isfinite(distance) || distance < 0) return std::nullopt;
    return ray.PointAt(distance);
}

void Canvas::ForEachGraphic(const Visitor& visit) const {
    if (const std::optional<UiContext> context = RootContext(*this)) Walk(GetTransform(), *context, visit);
}

bool Canvas::Enter(const Transform& transform, UiContext& context, Graphic*& graphic) const {
    const SceneObject& object = transform.GetObject();
    if (!object.ActiveInHierarchy() || !HasArea(transform)) return false;

    // By index: a component may add the rectangle that it lacks.
    for (size_t i = 1; i < object.Components().size(); ++i) {
        UiComponent* component = object.Components()[i]->AsUiComponent();
        if (!component) continue;
        if (component != this && component->IsCanvas()) return false;
        // Disabled components are asked too, as Button greys its subtree while disabled. Only the
        // first enabled graphic of an object is taken.
        component->Affect(context);
        if (!graphic && component->Enabled()) graphic = component->AsGraphic();
    }
    return true;
}

void Canvas::Walk(const Transform& transform, UiContext context, const Visitor& visit) const {
    Graphic* graphic = nullptr;
    if (!Enter(transform, context, graphic)) return;
    if (graphic) visit(*graphic, context);
    for (const Transform* child : transform.Children()) Walk(*child, context, visit);
}

Graphic* Canvas::TopmostAt(const Transform& transform, UiContext context, Vector3 point) const {
    Graphic* graphic = nullptr;
    if (!Enter(transform, context, graphic)) return nullptr;
    // A group that lets touches through does so for everything under it.
    if (!context.blocksTouches) return nullptr;

    // The reverse of the drawing order: what is drawn last is met first.
    const std::vector<Transform*>& children = transform.Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (Graphic* hit = TopmostAt(**child, context, point)) return hit;
    }
    // Reached only when no child was hit, so a child that hangs outside this rectangle can still
    // be found.
    if (!graphic || !graphic->blocksTouches) return nullptr;
    if (context.clip && !context.clip->Contains(TransformPoint(context.worldToCanvas, point))) return nullptr;
    // Tested through the transform and not the context, so a pressed button that is drawn smaller
    // keeps its full touch area.
    return graphic->GetRect().LocalRect().Contains(graphic->GetTransform().InverseTransformPoint(point)) ? graphic
                                                                                                         : nullptr;
}

Ref<Graphic> Canvas::HitAt(Vector2 screenPoint) const {
    const std::optional<Vector3> point = ScreenToWorld(screenPoint);
    if (!point) return {};

    const std::optional<UiContext> context = RootContext(*this);
    if (!context) return {};
    return TopmostAt(GetTransform(), *context, *point);
}

CanvasPlacement Canvas::Placement() const {
    CanvasPlacement placement{.overlay = Space() == CanvasSpace::Overlay, .sortingOrder = sortingOrder};
    if (placement.overlay) return placement;

    placement.toWorld = GetTransform().WorldMatrix();
    placement.layer = GetObject().Layer();
    placement.alwaysOnTop = alwaysOnTop;
    // Generous, as children may hang over the canvas's own rectangle.
    const Rect rect = GetRect().LocalRect();
    // A 200 by 100 rectangle gives a side of 600, used for both width and height.
    const float side = 3 * std::max(rect.Width(), rect.Height());
    placement.worldBounds = Bounds::Around({rect.Center(), 0}, {side, side, 0}).Transformed(placement.toWorld);
    return placement;
}

void Canvas::FillDrawList(DrawList& list) {
    ForEachGraphic([this](Graphic& graphic, const UiContext& context) { _painter.Paint(graphic, context); });
    _painter.Flush(list);
}

void Canvas::OnEnable() {
    // Fitted before it is listed and drawn, so that it already has its size and place by then.
    Fit();
    World::Get<UiSystem>().canvases.emplace_back(this);
    SetDrawn(true);
}

void Canvas::OnDisable() {
    std::erase(World::Get<UiSystem>().canvases, this);
    SetDrawn(false);
}

}  // namespace engine

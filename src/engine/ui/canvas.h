#pragma once

#include <functional>
#include <optional>

#include "engine/render/draw_list.h"
#include "engine/ui/canvas_painter.h"

namespace engine {

class Camera;

enum class CanvasSpace {
    Overlay,  ///< Over everything. World positions are screen pixels, y up.
    Camera,   ///< Fills a camera's view at the plane distance; an overlay while it has no camera.
    World,    ///< Stands where its transform puts it, at the size of its rectangle.
};

/// The root of a tree of rectangles. They are drawn in the order of the hierarchy, and hit in the reverse order.
class Canvas : public UiComponent, public DrawListSource {
public:
    using Visitor = std::function<void(Graphic&, const UiContext&)>;

    Canvas() : UiComponent(Kind::Canvas) {}

    /// The canvas that an object lies on.
    static Ref<Canvas> Of(const Transform& transform);

    int sortingOrder = 0;  ///< Higher is drawn later and hit first.
    float planeDistance = 10;
    bool alwaysOnTop = false;  ///< In the world: not hidden by what stands in front of it.

    CanvasSpace Space() const;
    /// A world canvas without a camera is seen through the main one.
    void SetSpace(CanvasSpace space, Ref<Camera> camera = {});
    Ref<Camera> GetCamera() const;

    /// Screen pixels for each canvas unit, as its scaler says.
    float ScaleFactor() const;
    /// Sizes and places a canvas that fills the screen. This happens by itself in every frame.
    void Fit();

    Vector2 WorldToScreen(Vector3 point) const;
    /// The point of the canvas's plane that is seen there.
    std::optional<Vector3> ScreenToWorld(Vector2 point) const;

    /// Visits the enabled graphics of active objects in drawing order. The visitor must not change the tree.
    void ForEachGraphic(const Visitor& visit) const;
    /// The topmost graphic that blocks touches there.
    Ref<Graphic> HitAt(Vector2 screenPoint) const;

    CanvasPlacement Placement() const override;
    void FillDrawList(DrawList& list) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    /// Applies an object's interface components to the context and finds its graphic. False when the object is left
    /// out with everything under it: hidden, flat, or on a canvas of its own.
    bool Enter(const Transform& transform, UiContext& context, Graphic*& graphic) const;
    void Walk(const Transform& transform, UiContext context, const Visitor& visit) const;
    Graphic* TopmostAt(const Transform& transform, UiContext context, Vector3 point) const;

    CanvasSpace _space = CanvasSpace::Overlay;
    Ref<Camera> _camera;
    CanvasPainter _painter;
};

/// Scales the canvas on its object so that the reference size always fits; a screen of another shape adds room on
/// one axis. Without a scaler a canvas unit is a pixel.
class UiScaler : public Component {
public:
    Vector2 referenceSize{540, 960};
};

/// Lets pointers hit the canvas on its object. A canvas without an enabled one is only a picture.
class UiRaycaster : public Component {};

}  // namespace engine

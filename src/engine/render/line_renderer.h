#pragma once

#include <deque>
#include <span>
#include <vector>

#include "engine/render/renderer.h"

namespace engine {

/// Base of the renderers that draw a ribbon through points in the world.
/// The texture's u runs from 0 at the start to 1 at the end, times the texture scale.
class RibbonRenderer : public Renderer {
public:
    // Authored.
    float startWidth = 0.2f;
    float endWidth = 0.2f;
    Color startColor = kWhite;
    Color endColor = kWhite;
    Vector2 textureScale{1.0f, 1.0f};
    bool flat = false;  ///< Lies on the ground instead of facing the camera.
    float lift = 0.0f;  ///< Drawn this far above its points, to clear the ground.

    Bounds WorldBounds() const override;
    void Paint(Painter& painter) const override;

protected:
    RibbonRenderer() : Renderer(false) {}

    virtual std::vector<Vector3> Path() const = 0;
};

/// A line through given points.
class LineRenderer : public RibbonRenderer {
public:
    std::vector<Vector3> points;  ///< In the world.

private:
    std::vector<Vector3> Path() const override { return points; }
};

/// A streak behind a moving object. It starts at the object.
class TrailRenderer : public RibbonRenderer {
public:
    TrailRenderer() { endWidth = 0.0f; }

    // Authored.
    float time = 0.3f;  ///< Seconds that a piece of the trail lasts.
    float minVertexDistance = 0.1f;
    bool emitting = true;

    void Clear() { _marks.clear(); }

private:
    struct Mark {
        Vector3 position;
        float age = 0.0f;
    };

    void OnDisable() override;
    void OnAfterFrame() override;
    std::vector<Vector3> Path() const override;

    std::deque<Mark> _marks;  // Newest first.
};

}  // namespace engine

#pragma once

#include <span>

#include "engine/math/shapes.h"
#include "engine/render/material.h"
#include "engine/render/pipeline/draw_queue.h"

namespace engine {

/// Moves what is always on top behind everything else in the queue.
inline constexpr int kOnTopQueueOffset = 2000;

/// A material with a renderer's overrides worked in, ready to be stamped on vertices.
class Surface {
public:
    Surface(const Material& material, const MaterialProperties& overrides, bool receivesShadows);

    GpuVertex Vertex(const Vector3& position, const Vector3& normal, const Vector2& uv, const Color& tint) const {
        GpuVertex vertex = _common;
        vertex.position = position;
        vertex.normal = normal;
        vertex.uv = uv * _uvScale + _uvOffset;
        vertex.effect += uv.x + uv.y;
        vertex.color = ToColor32(tint * color);
        return vertex;
    }

    /// Fills four corners; `right` and `up` span the whole quad.
    void FillQuad(std::span<GpuVertex> corners, const Vector3& centre, const Vector3& right, const Vector3& up,
                  const Color& tint, const Rect& uv = kWholeTexture) const;

    DrawState state;
    DrawOrder order;
    Color color;

private:
    GpuVertex _common;
    Vector2 _uvScale;
    Vector2 _uvOffset;
};

/// Whether what lies behind the material shows through it.
bool IsSeeThrough(const Material& material);

}  // namespace engine

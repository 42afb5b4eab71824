#pragma once

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace engine {

/// Draws a mesh at its object's transform.
class MeshRenderer : public Renderer {
public:
    MeshRenderer() : Renderer(true) {}

    // Authored; may be swapped at any time.
    MeshPtr mesh;

    Bounds WorldBounds() const override;
    void Paint(Painter& painter) const override;

private:
    std::size_t ShadowStamp() const override;
};

}  // namespace engine

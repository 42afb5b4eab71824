#pragma once

#include "engine/render/renderer.h"

namespace engine {

/// Draws a sprite in its object's XY plane, read the right way round when looking along +Z.
class SpriteRenderer : public Renderer {
public:
    SpriteRenderer() : Renderer(false) {}

    // Authored.
    SpritePtr sprite;
    Color color = kWhite;
    bool faceCamera = false;  ///< Ignores the object's rotation.

    Bounds WorldBounds() const override;
    void Paint(Painter& painter) const override;

private:
    Vector2 Size() const;
};

}  // namespace engine

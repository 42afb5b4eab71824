#include "engine/render/sprite_renderer.h"

#include "engine/render/pipeline/painter.h"
#include "engine/world/transform.h"

namespace engine {

Vector2 SpriteRenderer::Size() const { return sprite ? sprite->rect.Size() / sprite->pixelsPerUnit : Vector2(0.0f); }

Bounds SpriteRenderer::WorldBounds() const {
    const Matrix4 pose = GetTransform().WorldMatrix();
    const Vector3 centre(pose[3]);
    const Vector3 radius(glm::length(Size()) * MaxScale(pose));
    return {centre - radius, centre + radius};
}

void SpriteRenderer::Paint(Painter& painter) const {
    if (!sprite) return;
    const Matrix4 pose = GetTransform().WorldMatrix();
    Vector3 right = Vector3(pose[0]) * Size().x;
    Vector3 up = Vector3(pose[1]) * Size().y;
    if (faceCamera) {
        right = painter.GetView().right * glm::length(right);
        up = painter.GetView().up * glm::length(up);
    }
    const Vector3 centre = Vector3(pose[3]) + right * (0.5f - sprite->pivot.x) + up * (0.5f - sprite->pivot.y);

    Surface surface = painter.SurfaceOf(*this, 0, centre);
    surface.state.texture = sprite->texture;
    surface.FillQuad(painter.Queue().AddQuads(surface.state, surface.order, 1), centre, right, up, color,
                     sprite->UvRect());
}

}  // namespace engine

#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/canvas_painter.h"
#include "engine/ui/sprite_atlas.h"

namespace engine {
namespace {

bool IsSliced(const Sprite& sprite) {
    return sprite.border.left + sprite.border.right + sprite.border.bottom + sprite.border.top > 0;
}

Rect FitInside(const Rect& rect, Vector2 size) {
    const Vector2 half = size * std::min(rect.Width() / size.x, rect.Height() / size.y) / 2.0f;
    return {rect.Center() - half, rect.Center() + half};
}

/// Paints the part of a textured rectangle that lies within another.
void AddCropped(CanvasPainter& painter, const Rect& rect, const Rect& uv, const Rect& within, Color color) {
    const Rect part{glm::max(rect.min, within.min), glm::min(rect.max, within.max)};
    if (part.Width() <= 0 || part.Height() <= 0) return;
    const Vector2 toUv = uv.Size() / rect.Size();
    painter.AddRect(part, {uv.min + (part.min - rect.min) * toUv, uv.min + (part.max - rect.min) * toUv}, color);
}

/// Where a clock's hand meets the edge of the unit square, at a share of its round.
Vector2 EdgePoint(float turn) {
    const Vector2 direction(std::sin(turn * 2 * kPi), std::cos(turn * 2 * kPi));
    return 0.5f + direction * (0.5f / std::max(std::abs(direction.x), std::abs(direction.y)));
}

}  // namespace

void Image::Paint(CanvasPainter& painter) const {
    const Sprite& sprite = _sprite ? *_sprite : SpriteAtlas::White();
    Rect rect = GetRect().LocalRect();
    if (rect.Width() <= 0 || rect.Height() <= 0) return;

    painter.SetStyle({.texture = sprite.texture});
    if (fill != Fill::Radial && IsSliced(sprite)) return PaintSliced(painter, sprite, rect, FilledPart(rect));
    if (keepAspect) rect = FitInside(rect, sprite.rect.Size());
    if (fill == Fill::Radial) return PaintRadial(painter, rect, sprite.UvRect());
    AddCropped(painter, rect, sprite.UvRect(), FilledPart(rect), GetColor());
}

void Image::PaintSliced(CanvasPainter& painter, const Sprite& sprite, Rect rect, const Rect& shown) const {
    const Vector2 lower(sprite.border.left, sprite.border.bottom);
    const Vector2 upper(sprite.border.right, sprite.border.top);
    // In a small rectangle the sprite shrinks as a whole: its corners stay round, and no squeezed middle blurs.
    const Vector2 room = rect.Size() / sprite.rect.Size();
    const float scale = std::min({cornerScale * 100 / sprite.pixelsPerUnit, room.x, room.y});
    // A bar keeps its rounded end as it empties, until only the corners are left.
    rect.max = glm::max(shown.max, rect.min + (lower + upper) * scale);

    const Rect uv = sprite.UvRect();
    const Vector2 pixel = uv.Size() / sprite.rect.Size();
    const Vector2 at[] = {rect.min, rect.min + lower * scale, rect.max - upper * scale, rect.max};
    const Vector2 uvAt[] = {uv.min, uv.min + lower * pixel, uv.max - upper * pixel, uv.max};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            AddCropped(painter, {{at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}},
                       {{uvAt[x].x, uvAt[y].y}, {uvAt[x + 1].x, uvAt[y + 1].y}}, shown, GetColor());
        }
    }
}

void Image::PaintRadial(CanvasPainter& painter, const Rect& rect, const Rect& uv) const {
    // A quarter at a time: from the middle of one side, round a corner, to the middle of the next.
    for (float from = 0; from < _fillAmount; from += 0.25f) {
        const CanvasPainter::Corners shares{Vector2(0.5f), EdgePoint(from),
                                            EdgePoint(std::min(from + 0.125f, _fillAmount)),
                                            EdgePoint(std::min(from + 0.25f, _fillAmount))};
        CanvasPainter::Corners positions, uvs;
        for (size_t i = 0; i < shares.size(); ++i) {
            positions[i] = glm::mix(rect.min, rect.max, shares[i]);
            uvs[i] = glm::mix(uv.min, uv.max, shares[i]);
        }
        painter.AddQuad(positions, uvs, GetColor());
    }
}

Rect Image::FilledPart(Rect rect) const {
    if (fill == Fill::Horizontal) rect.max.x = rect.min.x + rect.Width() * _fillAmount;
    if (fill == Fill::Vertical) rect.max.y = rect.min.y + rect.Height() * _fillAmount;
    return rect;
}

}  // namespace engine

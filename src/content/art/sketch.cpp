/*
 * Paints sprites from shapes given as functions that return a point's distance to an outline,
 * negative inside. Points are in units from the picture's middle, with y up. Small functions
 * combine shapes into new ones, and nothing is drawn until Fill or Shade samples the result at
 * every pixel, each call lying over the earlier ones. Outline works from the alpha already
 * painted, so it has to come after whatever it should surround.
 */
#include "content/art/sketch.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/ui/sprite_atlas.h"
#include "engine/ui/text/font.h"

namespace content {
namespace {

using engine::Color;
using engine::Color32;
using engine::Vector2;

// The colours are not premultiplied, so the top's weight is its share of the joint alpha: 0.5 over
// 0.5 gives an alpha of 0.75 and a weight of 2/3. With both transparent the weight is 0, which
// avoids dividing by zero.
Color32 Over(Color top, Color below) {
    const float alpha = top.a + below.a * (1 - top.a);
    return ToColor32(Lerp(below, top, alpha > 0 ? top.a / alpha : 0).WithAlpha(alpha));
}

// In plain numbers, as this runs for every edge at every pixel.
float DistanceToSegment(const Vector2& point, const Vector2& from, const Vector2& to) {
    const float dx = to.x - from.x, dy = to.y - from.y;
    const float px = point.x - from.x, py = point.y - from.y;
    // Clamping keeps the nearest point between the two ends. They must differ, as the squared
    // length is the divisor.
    const float along = engine::Clamp01((px * dx + py * dy) / (dx * dx + dy * dy));
    return std::hypot(px - dx * along, py - dy * along);
}

}  // namespace

engine::SpritePtr Sketch::MakeSprite(std::string name, Vector2 size, std::function<void(Sketch&)> draw,
                                     engine::Sprite::Border border) {
    constexpr float k = kPixelsPerUnit;
    const auto paint = [draw = std::move(draw)](engine::Texture& texture) {
        Sketch sketch(texture);
        draw(sketch);
    };
    engine::SpritePtr sprite =
        engine::SpriteAtlas::Shared().Add(std::move(name), int(size.x * k), int(size.y * k), paint);
    sprite->border = {border.left * k, border.bottom * k, border.right * k, border.top * k};
    // The texture has k pixels to a unit, so the border and this scale grow by the same factor and
    // the sprite still measures size in units.
    sprite->pixelsPerUnit *= k;
    return sprite;
}

Sketch::Shape Sketch::Box(Vector2 center, Vector2 size, float radius) {
    // Beyond a corner of the inner box the distance is diagonal, elsewhere it is the larger of the
    // two. A 10 by 6 box with radius 1 has an inner half size of 4 by 2, so the point (7, 6) gives
    // hypot(3, 4) - 1 = 4. The radius must not exceed half the shorter side.
    return [center, radius, inner = size / 2.0f - radius](Vector2 point) {
        const float x = std::abs(point.x - center.x) - inner.x, y = std::abs(point.y - center.y) - inner.y;
        return (x > 0 && y > 0 ? std::hypot(x, y) : std::max(x, y)) - radius;
    };
}

Sketch::Shape Sketch::Disc(Vector2 center, float radius) { return Box(center, Vector2(2 * radius), radius); }

Sketch::Shape Sketch::Stroke(std::vector<Vector2> points, float radius) {
    return [points = std::move(points), radius](Vector2 point) {
        // With fewer than two points this value stands, and nothing is drawn.
        float distance = std::numeric_limits<float>::max();
        for (size_t i = 1; i < points.size(); ++i) {
            distance = std::min(distance, DistanceToSegment(point, points[i - 1], points[i]));
        }
        return distance - radius;
    };
}

Sketch::Shape Sketch::Polygon(std::vector<Vector2> corners, float rounding) {
    // The first corner is repeated to close the outline, so the list must not be empty.
    corners.push_back(corners.front());
    return [corners, edge = Stroke(corners, 0), rounding](Vector2 point) {
        bool inside = false;
        for (size_t i = 1; i < corners.size(); ++i) {
            const Vector2 &a = corners[i - 1], &b = corners[i];
            // Each edge crossed by a ray towards +X flips the answer. The test on y counts a
            // shared corner once and also skips level edges, for which the division would be by
            // zero.
            inside ^= (a.y > point.y) != (b.y > point.y) && point.x < a.x + (b.x - a.x) * (point.y - a.y) / (b.y - a.y);
        }
        return (inside ? -edge(point) : edge(point)) - rounding;
    };
}

Sketch::Shape Sketch::Grown(Shape shape, float by) {
    return [=](Vector2 point) { return shape(point) - by; };
}

Sketch::Shape Sketch::Moved(Shape shape, Vector2 by) {
    return [=](Vector2 point) { return shape({point.x - by.x, point.y - by.y}); };
}

Sketch::Shape Sketch::Turned(Shape shape, float degrees) {
    const float sin = std::sin(degrees * engine::kDegreesToRadians),
                cos = std::cos(degrees * engine::kDegreesToRadians);
    // The point is turned back, which turns the shape counterclockwise about the origin. To spin a
    // shape in place, turn it before moving it.
    return [=](Vector2 point) { return shape({point.x * cos + point.y * sin, point.y * cos - point.x * sin}); };
}

Sketch::Shape Sketch::Overlap(Shape a, Shape b) {
    return [=](Vector2 point) { return std::max(a(point), b(point)); };
}

Sketch::Shape Sketch::Without(Shape shape, Shape hole) {
    return [=](Vector2 point) { return std::max(shape(point), -hole(point)); };
}

void Sketch::Fill(const Shape& shape, Color color, float blur) { Shade(shape, color, color, blur); }

void Sketch::Shade(const Shape& shape, Color top, Color bottom, float blur) {
    const int width = _texture.Width(), height = _texture.Height();
    // The edge is at least one pixel wide, which smooths it even without blur. Coverage is full at
    // half that width inside, 0.5 on the outline and zero at half of it outside.
    const float edge = std::max(blur, 1.0f / kPixelsPerUnit);
    const std::span<Color32> pixels = _texture.EditPixels();
    for (int y = 0; y < height; ++y) {
        // The gradient spans the whole picture and not the shape, so a small shape shows only part
        // of it.
        const Color color = Lerp(bottom, top, (y + 0.5f) / height);
        for (int x = 0; x < width; ++x) {
            const float distance =
                shape({(x + 0.5f - width / 2.0f) / kPixelsPerUnit, (y + 0.5f - height / 2.0f) / kPixelsPerUnit});
            if (distance >= edge / 2) continue;
            Color32& pixel = pixels[y * width + x];
            pixel = Over(color.WithAlpha(color.a * engine::SmoothStep(0, 1, 0.5f - distance / edge)), ToColor(pixel));
        }
    }
}

void Sketch::Emoji(char32_t emoji, float margin) {
    engine::font::PaintEmoji(emoji, _texture, int(margin * kPixelsPerUnit));
}

void Sketch::Outline(Color color, float width, float drop) {
    const int columns = _texture.Width(), rows = _texture.Height();
    const std::span<Color32> pixels = _texture.EditPixels();

    // The rim is the picture's own alpha, stamped all the way round a circle.
    constexpr int kStamps = 20;
    std::vector<uint8_t> rim(pixels.size());
    for (int stamp = 0; stamp < kStamps; ++stamp) {
        const float angle = 2 * engine::kPi * stamp / kStamps;
        const int dx = engine::RoundToInt(std::cos(angle) * width * kPixelsPerUnit);
        // The lower half of the circle is stretched by drop, which makes the rim heavier
        // underneath.
        const int dy =
            engine::RoundToInt(std::sin(angle) * (std::sin(angle) < 0 ? width + drop : width) * kPixelsPerUnit);
        // The bounds keep both the target and the shifted source inside the picture, so a rim that
        // passes its edge is cut off.
        for (int y = std::max(dy, 0); y < rows + std::min(dy, 0); ++y) {
            uint8_t* to = &rim[y * columns];
            const Color32* from = &pixels[(y - dy) * columns];
            for (int x = std::max(dx, 0), end = columns + std::min(dx, 0); x < end; ++x) {
                if (from[x - dx].a > to[x]) to[x] = from[x - dx].a;
            }
        }
    }
    for (size_t i = 0; i < pixels.size(); ++i) {
        // The rim goes underneath, so only pixels that are not opaque change. Painting waits until
        // all stamps are taken, as they read the same pixels.
        if (rim[i] > 0 && pixels[i].a < 255)
            pixels[i] = Over(ToColor(pixels[i]), color.WithAlpha(color.a * rim[i] / 255));
    }
}

}  // namespace content

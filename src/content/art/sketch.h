#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/render/texture.h"

namespace content {

/// Paints smooth-edged flat shapes into a sprite. Lengths are canvas units from the sprite's middle, y up.
class Sketch {
public:
    /// The distance from a point to the shape's edge, below 0 inside it.
    using Shape = std::function<float(engine::Vector2)>;

    /// Sprites are painted this much finer than the reference screen, for large windows.
    static constexpr int kPixelsPerUnit = 2;

    /// A sprite of the shared atlas, drawn when it is first shown. The border is in canvas units too.
    static engine::SpritePtr MakeSprite(std::string name, engine::Vector2 size, std::function<void(Sketch&)> draw,
                                        engine::Sprite::Border border = {});

    static Shape Box(engine::Vector2 center, engine::Vector2 size, float radius);
    static Shape Disc(engine::Vector2 center, float radius);
    static Shape Stroke(std::vector<engine::Vector2> points, float radius);
    static Shape Polygon(std::vector<engine::Vector2> corners, float rounding);
    static Shape Grown(Shape shape, float by);
    static Shape Moved(Shape shape, engine::Vector2 by);
    static Shape Turned(Shape shape, float degrees);
    static Shape Overlap(Shape a, Shape b);
    static Shape Without(Shape shape, Shape hole);

    /// With a blur the edge fades over that distance.
    void Fill(const Shape& shape, engine::Color color, float blur = 0);
    /// From one colour at the sprite's top to another at its bottom.
    void Shade(const Shape& shape, engine::Color top, engine::Color bottom, float blur = 0);
    void Emoji(char32_t emoji, float margin);
    /// Puts a rim around all that is painted so far, thicker below by the drop.
    void Outline(engine::Color color, float width, float drop);

private:
    explicit Sketch(engine::Texture& texture) : _texture(texture) {}

    engine::Texture& _texture;
};

}  // namespace content

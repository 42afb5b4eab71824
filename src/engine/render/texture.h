#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/math/math.h"
#include "engine/math/shapes.h"
#include "engine/render/color32.h"

namespace engine {

/// RGBA pixels in main memory, with straight alpha. Row 0 is the bottom one, at v = 0.
/// It can also be a camera's target; what the camera draws then stays on the graphics device.
class Texture {
public:
    Texture(int width, int height, Color32 fill = {});
    Texture(int width, int height, std::vector<Color32> pixels);

    std::string name;
    // How it is sampled. Set these before it is first drawn.
    bool smooth = true;
    bool repeat = false;
    bool mipmaps = false;  ///< For textures drawn much smaller than they are.

    int Width() const { return _width; }
    int Height() const { return _height; }
    Vector2 Size() const { return Vector2(_width, _height); }

    Color32 Pixel(int x, int y) const { return Pixels()[y * _width + x]; }
    std::span<const Color32> Pixels() const;
    /// The pixels for writing. Ask anew for each change, as this is what has them sent to the device again.
    std::span<Color32> EditPixels();
    void SetPixel(int x, int y, Color32 color) { EditPixels()[y * _width + x] = color; }
    /// An edit that waits until the pixels are next needed, which in a run that draws nothing is never.
    void PaintLater(std::function<void(std::span<Color32>)> paint);

    /// Rises with every edit.
    std::uint32_t Revision() const { return _revision; }

    /// False, with a line in the log, when the file cannot be written.
    bool SavePng(const std::string& file) const;

private:
    int _width;
    int _height;
    mutable std::vector<Color32> _pixels;
    mutable std::vector<std::function<void(std::span<Color32>)>> _waitingEdits;
    std::uint32_t _revision = 1;
};

using TexturePtr = std::shared_ptr<Texture>;

inline constexpr Rect kWholeTexture{{0.0f, 0.0f}, {1.0f, 1.0f}};

/// A region of a texture, shown by images and sprite renderers.
struct Sprite {
    /// The edges that keep their size when the sprite is sliced, in pixels.
    struct Border {
        float left = 0.0f, bottom = 0.0f, right = 0.0f, top = 0.0f;
    };

    std::string name;
    TexturePtr texture;
    Rect rect;  ///< In the texture's pixels.
    Border border;
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100.0f;  ///< Its size in the world.

    /// The region in texture coordinates.
    Rect UvRect() const;
};

using SpritePtr = std::shared_ptr<Sprite>;

/// A sprite of the whole texture.
SpritePtr MakeSprite(TexturePtr texture, Sprite::Border border = {});

}  // namespace engine

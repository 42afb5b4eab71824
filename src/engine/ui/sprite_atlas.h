#pragma once

#include <functional>
#include <string>

#include "engine/render/texture.h"

namespace engine {

/// Packs small pictures into a few large textures, so that what shows them is drawn together.
class SpriteAtlas {
public:
    /// Paints a clear texture of the sprite's size.
    using Painter = std::function<void(Texture&)>;

    /// The atlas of all the interface's shapes and icons.
    static SpriteAtlas& Shared();
    /// A plain white sprite of the shared atlas.
    static const Sprite& White();

    SpriteAtlas(int pageWidth, int pageHeight, bool mipmaps);

    /// The painter runs only when the texture is next drawn or read.
    SpritePtr Add(std::string name, int width, int height, Painter painter);

private:
    void StartPage();

    int _pageWidth;
    int _pageHeight;
    bool _mipmaps;
    TexturePtr _page;
    int _x = 0;
    int _y = 0;
    int _rowHeight = 0;
};

}  // namespace engine

/*
 * Packs sprites into texture pages, in rows that are filled from left to right and stacked
 * upwards. Add reserves a cell at the cursor at once and returns a sprite with its final
 * rectangle, while the pixels follow later, when the page runs the queued painter and copies its
 * picture in. A full page is left to the sprites that hold it and a new one is started.
 */
#include "engine/ui/sprite_atlas.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace engine {
namespace {

constexpr Color32 kBlank{255, 255, 255, 0};

/// Each sprite's edge pixels are repeated this far around it, so that filtering never reaches a neighbour.
constexpr int kGutter = 4;

void CopyWithGutter(const Texture& picture, std::span<Color32> page, int pageWidth, int left, int bottom) {
    const std::span<const Color32> from = picture.Pixels();
    const int width = picture.Width();
    const int height = picture.Height();
    // The clamp repeats the outer rows in the gutter: at a height of 8, rows -4 to -1 read row 0
    // and rows 8 to 11 read row 7.
    for (int y = -kGutter; y < height + kGutter; ++y) {
        const Color32* source = &from[std::clamp(y, 0, height - 1) * width];
        Color32* target = &page[(bottom + y) * pageWidth + left];
        std::fill_n(target - kGutter, kGutter, source[0]);
        std::copy_n(source, width, target);
        std::fill_n(target + width, kGutter, source[width - 1]);
    }
}

}  // namespace

SpriteAtlas& SpriteAtlas::Shared() {
    static SpriteAtlas atlas(2048, 1024, true);
    return atlas;
}

const Sprite& SpriteAtlas::White() {
    static const SpritePtr white =
        Shared().Add("White", 8, 8, [](Texture& texture) { std::ranges::fill(texture.EditPixels(), Color32{}); });
    return *white;
}

SpriteAtlas::SpriteAtlas(int pageWidth, int pageHeight, bool mipmaps)
    : _pageWidth(pageWidth), _pageHeight(pageHeight), _mipmaps(mipmaps) {}

SpritePtr SpriteAtlas::Add(std::string name, int width, int height, Painter painter) {
    const int cellWidth = width + 2 * kGutter;
    const int cellHeight = height + 2 * kGutter;
    if (width <= 0 || height <= 0 || cellWidth > _pageWidth || cellHeight > _pageHeight) {
        throw std::invalid_argument("Sprite '" + name + "' does not fit an atlas page; give it a texture of its own");
    }
    if (_x + cellWidth > _pageWidth) {
        _x = 0;
        // The next row starts above the tallest cell of this one: after cells of 18 and 28, it
        // lies 28 higher.
        _y += std::exchange(_rowHeight, 0);
    }
    // Comes before the corner is worked out, because a new page sets the cursor back to 0.
    if (!_page || _y + cellHeight > _pageHeight) StartPage();

    const int left = _x + kGutter;
    const int bottom = _y + kGutter;
    _x += cellWidth;
    _rowHeight = std::max(_rowHeight, cellHeight);
    // Runs after Add has returned, so it holds copies; copying the page's width also spares it a
    // pointer to the atlas.
    _page->PaintLater([=, pageWidth = _pageWidth, painter = std::move(painter)](std::span<Color32> page) {
        Texture picture(width, height, kBlank);
        painter(picture);
        CopyWithGutter(picture, page, pageWidth, left, bottom);
    });

    auto sprite = std::make_shared<Sprite>();
    sprite->name = std::move(name);
    sprite->texture = _page;
    sprite->rect = {{left, bottom}, {left + width, bottom + height}};
    return sprite;
}

void SpriteAtlas::StartPage() {
    _page = std::make_shared<Texture>(_pageWidth, _pageHeight, kBlank);
    _page->name = "Atlas";
    _page->mipmaps = _mipmaps;
    _x = _y = _rowHeight = 0;
}

}  // namespace engine

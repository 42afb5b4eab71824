#pragma once

#include "engine/math/shapes.h"
#include "engine/render/texture.h"

/// The game's one typeface and its colour emoji. Lengths are in ems. Measuring never rasterises.
namespace engine::font {

inline constexpr float kCapHeight = 0.7f;
inline constexpr float kLineHeight = 1.2f;
/// How far a glyph's distance field reaches to either side of its edge.
inline constexpr float kFieldReach = 14.0f / 64.0f;

struct Glyph {
    SpritePtr field;  ///< None for a blank.
    Rect box;         ///< Of the field, from the pen's place on the baseline.
};

bool HasLetter(char32_t letter);
float Advance(char32_t letter);
const Glyph& Rasterize(char32_t letter);

bool HasEmoji(char32_t emoji);
/// Scales the emoji to fill the texture but for a margin in pixels.
void PaintEmoji(char32_t emoji, Texture& texture, int margin);

}  // namespace engine::font

/*
 * Finds two installed fonts and turns their characters into pictures and measures through
 * FreeType. Letters become signed distance fields in the alpha of an atlas, with their corners in
 * ems; emoji are colour bitmaps, resampled into a texture that the caller provides. The library,
 * the faces, the glyphs and the advances are made at first use and kept in statics. Each face has
 * a single glyph slot that the next load overwrites, so whatever must last is copied out of it
 * first.
 */
#include "engine/ui/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "engine/ui/sprite_atlas.h"

namespace engine::font {
namespace {

namespace fs = std::filesystem;

constexpr int kPixelsPerEm = 64;

fs::path FindFont(const std::string& file, const std::string& package) {
    std::vector<fs::path> folders{"/usr/share/fonts", "/usr/local/share/fonts"};
    if (const char* home = std::getenv("HOME")) folders.push_back(fs::path(home) / ".local/share/fonts");
    for (const fs::path& folder : folders) {
        std::error_code error;
        // With an error code instead of exceptions, a folder that does not exist merely ends its
        // own loop and the search goes on in the next.
        for (fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, error), end;
             !error && entry != end; entry.increment(error)) {
            if (entry->path().filename() == file) return entry->path();
        }
    }
    throw std::runtime_error("The font " + file + " is missing; install the package " + package);
}

FT_Library Library() {
    static const FT_Library library = [] {
        FT_Library made = nullptr;
        if (FT_Init_FreeType(&made) != 0) throw std::runtime_error("FreeType cannot start");
        // The reach is in ems but the spread in whole pixels: a reach of 0.125 would give 8.
        // "bsdf" is the renderer that makes fields from bitmaps, which is how MakeGlyph uses it.
        const auto spread = static_cast<FT_Int>(std::lround(kFieldReach * kPixelsPerEm));
        FT_Property_Set(made, "bsdf", "spread", &spread);
        return made;
    }();
    return library;
}

FT_Face Open(const fs::path& file) {
    FT_Face face = nullptr;
    if (FT_New_Face(Library(), file.c_str(), 0, &face) != 0) {
        throw std::runtime_error("The font " + file.string() + " cannot be read");
    }
    return face;
}

FT_Face LetterFace() {
    static const FT_Face face = [] {
        const FT_Face opened = Open(FindFont("Quicksand-Bold.ttf", "fonts-quicksand"));
        FT_Set_Pixel_Sizes(opened, 0, kPixelsPerEm);
        return opened;
    }();
    return face;
}

FT_Face EmojiFace() {
    static const FT_Face face = [] {
        const FT_Face opened = Open(FindFont("NotoColorEmoji.ttf", "fonts-noto-color-emoji"));
        // Colour bitmaps come in fixed sizes, so one of these is selected where the letters' face
        // is given a pixel size.
        FT_Select_Size(opened, 0);
        return opened;
    }();
    return face;
}

Glyph MakeGlyph(char32_t letter) {
    static SpriteAtlas atlas(1024, 1024, false);

    // From a bitmap rather than the outline: that is faster, and right where contours overlap.
    const FT_GlyphSlot slot = LetterFace()->glyph;
    // A character without pixels, such as a space, gets an empty glyph; its width in a line still
    // comes from Advance.
    if (FT_Load_Char(LetterFace(), letter, FT_LOAD_NO_HINTING | FT_LOAD_RENDER) != 0 || slot->bitmap.width == 0)
        return {};
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_SDF) != 0) return {};

    const int width = static_cast<int>(slot->bitmap.width);
    const int height = static_cast<int>(slot->bitmap.rows);
    std::vector<Color32> pixels(width * height);
    for (int y = 0; y < height; ++y) {
        // The bitmap's first row is its top one and the texture's its bottom one, hence the flip.
        // Rows are stepped by pitch, since they may be padded beyond the width.
        const unsigned char* row = slot->bitmap.buffer + (height - 1 - y) * slot->bitmap.pitch;
        for (int x = 0; x < width; ++x) pixels[y * width + x].a = row[x];
    }
    // Holds its own copy of the pixels, because the atlas paints later, when the slot may contain
    // another letter.
    const auto paint = [pixels](Texture& texture) { std::ranges::copy(pixels, texture.EditPixels().begin()); };
    // bitmap_top counts from the baseline up to the top edge: a top of 40 with a height of 50 puts
    // the lower corner 10 pixels below the baseline.
    const Vector2 corner(slot->bitmap_left, slot->bitmap_top - height);
    constexpr float kEm = 1.0f / kPixelsPerEm;
    return {atlas.Add("Glyph", width, height, paint), {corner * kEm, (corner + Vector2(width, height)) * kEm}};
}

/// Filters a premultiplied BGRA bitmap at a point counted in pixels from its top left.
Color32 Sample(const FT_Bitmap& bitmap, float x, float y) {
    // Pixel centres lie at halves: x = 2.5 takes column 2 alone, while x = 3 takes half each of
    // columns 2 and 3. Neighbours outside the bitmap are skipped and so count as clear, which
    // softens its edges.
    const int left = static_cast<int>(std::floor(x - 0.5f));
    const int top = static_cast<int>(std::floor(y - 0.5f));
    float sum[4] = {};
    for (int row = std::max(top, 0); row <= top + 1 && row < int(bitmap.rows); ++row) {
        for (int column = std::max(left, 0); column <= left + 1 && column < int(bitmap.width); ++column) {
            const float weight = (1.0f - std::abs(x - 0.5f - column)) * (1.0f - std::abs(y - 0.5f - row));
            const unsigned char* pixel = bitmap.buffer + row * bitmap.pitch + column * 4;
            for (int channel = 0; channel < 4; ++channel) sum[channel] += weight * pixel[channel];
        }
    }
    if (sum[3] < 0.5f) return {255, 255, 255, 0};
    // Dividing by alpha undoes the premultiplication, and the order turns from blue first to red
    // first: a red of 64 at an alpha of 128 becomes 0.5. Almost clear points have returned above,
    // which keeps the divisor from 0.
    return {ToByte(sum[2] / sum[3]), ToByte(sum[1] / sum[3]), ToByte(sum[0] / sum[3]), ToByte(sum[3] / 255.0f)};
}

}  // namespace

bool HasLetter(char32_t letter) { return FT_Get_Char_Index(LetterFace(), letter) != 0; }

float Advance(char32_t letter) {
    static std::unordered_map<char32_t, float> advances;
    const auto [entry, isNew] = advances.try_emplace(letter, 0.0f);
    // Unscaled advances are in font units, so the result is in ems whatever pixel size is set: 600
    // of 1000 units give 0.6. A letter that fails to load keeps its 0 and is not tried again.
    if (isNew && FT_Load_Char(LetterFace(), letter, FT_LOAD_NO_SCALE) == 0) {
        entry->second = float(LetterFace()->glyph->advance.x) / LetterFace()->units_per_EM;
    }
    return entry->second;
}

const Glyph& Rasterize(char32_t letter) {
    static std::unordered_map<char32_t, Glyph> glyphs;
    const auto [entry, isNew] = glyphs.try_emplace(letter);
    if (isNew) entry->second = MakeGlyph(letter);
    // References into an unordered_map outlast its growth, so callers may keep this one while
    // further letters are added.
    return entry->second;
}

bool HasEmoji(char32_t emoji) { return FT_Get_Char_Index(EmojiFace(), emoji) != 0; }

void PaintEmoji(char32_t emoji, Texture& texture, int margin) {
    if (FT_Load_Char(EmojiFace(), emoji, FT_LOAD_COLOR) != 0) return;
    const FT_Bitmap& bitmap = EmojiFace()->glyph->bitmap;
    // An emoji without a colour bitmap leaves the texture as it was.
    if (bitmap.pixel_mode != FT_PIXEL_MODE_BGRA) return;

    const int width = texture.Width();
    const int height = texture.Height();
    // Bitmap pixels for each texture pixel, chosen so that the height fits inside the margins: 128
    // rows in a texture of 72 with a margin of 4 give 128 / 64 = 2. Using it on both axes keeps
    // the proportions.
    const float step = float(bitmap.rows) / float(std::min(width, height) - 2 * margin);
    const std::span<Color32> pixels = texture.EditPixels();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Measured from the centres of both pictures; y is subtracted because the texture's
            // rows run upwards and the bitmap's downwards.
            pixels[y * width + x] = Sample(bitmap, bitmap.width * 0.5f + (x + 0.5f - width * 0.5f) * step,
                                           bitmap.rows * 0.5f - (y + 0.5f - height * 0.5f) * step);
        }
    }
}

}  // namespace engine::font

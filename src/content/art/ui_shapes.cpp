/*
 * Draws the interface's sprites from boxes, discs and strokes. Each maker gives Once a name, a
 * size, slicing borders and a drawing function, and gets back a shared sprite that is drawn on
 * first use only. Makers that take a colour bake it in and make it part of the name. Coordinates
 * start in the sprite's middle with y upwards, and later fills cover earlier ones.
 */
#include "content/art/ui_shapes.h"

#include <fmt/core.h>

#include <cmath>
#include <map>

#include "content/art/palette.h"
#include "content/art/sketch.h"

namespace content::shapes {
namespace {

using namespace palette;
using engine::SpritePtr;
using engine::Vector2;
using S = Sketch;

constexpr float kRim = 3;

// The name alone is the key: for a known name the size, border and drawing are ignored, so
// whatever changes the look has to be in the name.
SpritePtr Once(const std::string& name, Vector2 size, engine::Sprite::Border border,
               std::function<void(Sketch&)> draw) {
    static std::map<std::string, SpritePtr> made;
    SpritePtr& sprite = made[name];
    if (!sprite) sprite = Sketch::MakeSprite(name, size, std::move(draw), border);
    return sprite;
}

// Bytes 255, 128, 0 give "Button FF8000". Colours that come to the same bytes share one sprite.
std::string NameIn(std::string_view shape, Color color) {
    const engine::Color32 bytes = ToColor32(color);
    return fmt::format("{} {:02X}{:02X}{:02X}", shape, bytes.r, bytes.g, bytes.b);
}

Color Lighter(Color color, float share) { return Lerp(color, kWhite, share); }

/// Shadows lean towards the ink's blue, which keeps them from looking dirty.
Color Darker(Color color, float share) {
    return Lerp(color, Color{color.r * 0.62f, color.g * 0.42f, color.b * 0.55f}, share);
}

/// A raised slab inside a dark rim: a lip below, a face that is lighter at the top, and a bright upper edge.
void DrawSlab(Sketch& sketch, const S::Shape& outer, Color color, float lip, float sheen) {
    const S::Shape inner = S::Grown(outer, -kRim);
    // Overlapping the inner shape with itself moved up bares a strip of height `lip` at the
    // bottom. For a button the inner shape starts at -29 and the face at -23.
    const S::Shape face = S::Overlap(inner, S::Moved(inner, {0, lip}));
    sketch.Fill(outer, kInk);
    // Without sheen, as on panels, the face is one flat colour, and a milder lip suits it.
    sketch.Fill(inner, Darker(color, sheen > 0 ? 0.7f : 0.35f));
    sketch.Shade(face, Lighter(color, sheen), Darker(color, sheen * 0.5f));
    sketch.Fill(S::Without(face, S::Moved(inner, {0, -3})), kWhite.WithAlpha(0.45f));
}

}  // namespace

SpritePtr Button(Color color) {
    // The 24 border has room for rim, lip and the face's corner: 3 + 6 + 14 = 23.
    return Once(NameIn("Button", color), {48, 64}, {22, 24, 22, 22}, [color](Sketch& sketch) {
        DrawSlab(sketch, S::Box({0, 0}, {48, 64}, 17), color, 6, 0.25f);
        // Lies wholly within a corner slice, so the glint keeps its shape when the button is
        // stretched.
        sketch.Fill(S::Stroke({{-14.5f, 19.5f}, {-11, 22.5f}}, 2.2f), kWhite.WithAlpha(0.75f));
    });
}

SpritePtr RoundButton(Color color) {
    return Once(NameIn("RoundButton", color), {112, 112}, {}, [color](Sketch& sketch) {
        DrawSlab(sketch, S::Disc({0, 0}, 55.5f), color, 8, 0.3f);
        sketch.Fill(S::Stroke({{-35, 25}, {-30, 31.5f}, {-23, 36.5f}}, 3.2f), kWhite.WithAlpha(0.7f));
    });
}

SpritePtr Knob() {
    return Once("Knob", {56, 56}, {}, [](Sketch& sketch) {
        sketch.Fill(S::Disc({0, 0}, 27.5f), kInk);
        sketch.Fill(S::Disc({0, 0}, 24), kSteel);
        sketch.Shade(S::Overlap(S::Disc({0, 0}, 24), S::Disc({0, 5}, 24)), kWhite, kPorcelain);
    });
}

SpritePtr Panel(Color color) {
    return Once(NameIn("Panel", color), {64, 72}, {28, 34, 28, 28}, [color](Sketch& sketch) {
        DrawSlab(sketch, S::Box({0, 0}, {64, 72}, 26), color, 7, 0);
    });
}

SpritePtr BarFill(Color color) {
    return Once(NameIn("BarFill", color), {34, 32}, {16, 15.5f, 16, 15.5f}, [color](Sketch& sketch) {
        sketch.Shade(S::Box({0, 0}, {34, 32}, 16), Lighter(color, 0.2f), Darker(color, 0.3f));
        // Runs from -8 to 8 across the 2 units between the side borders, so the gloss lengthens
        // with the bar.
        sketch.Fill(S::Box({0, 8}, {16, 6}, 3), kWhite.WithAlpha(0.4f));
    });
}

SpritePtr Rounded() {
    return Once("Rounded", {40, 40}, {16, 16, 16, 16}, [](Sketch& sketch) {
        sketch.Fill(S::Box({0, 0}, {40, 40}, 15), kWhite);
    });
}

SpritePtr Card() {
    return Once("Card", {44, 48}, {18, 22, 18, 18}, [](Sketch& sketch) {
        sketch.Fill(S::Box({0, 0}, {44, 48}, 17), Color::Hex(0xCDBFB4));
        // Leaves 1.5 units of the darker box at the top and sides and 5 at the bottom.
        sketch.Fill(S::Box({0, 1.75f}, {41, 41.5f}, 15.5f), kWhite);
    });
}

SpritePtr Pill() {
    return Once("Pill", {68, 68}, {32, 32, 32, 32}, [](Sketch& sketch) {
        sketch.Fill(S::Box({0, 0}, {68, 68}, 32), kWhite);
    });
}

SpritePtr Circle() {
    return Once("Circle", {96, 96}, {}, [](Sketch& sketch) { sketch.Fill(S::Disc({0, 0}, 47.5f), kWhite); });
}

SpritePtr Ring() {
    return Once("Ring", {96, 96}, {}, [](Sketch& sketch) {
        sketch.Fill(S::Without(S::Disc({0, 0}, 47.5f), S::Disc({0, 0}, 39)), kWhite);
    });
}

SpritePtr Glow() {
    return Once("Glow", {48, 48}, {}, [](Sketch& sketch) { sketch.Fill(S::Disc({0, 0}, 12), kWhite, 24); });
}

SpritePtr Rays() {
    return Once("Rays", {112, 112}, {}, [](Sketch& sketch) {
        constexpr float kBeams = 12;
        // The blur fades the beams towards their ends; across them the distance is made steep, so they stay sharp.
        const auto beams = [](Vector2 point) {
            // Negative values are inside. The sine is negative in 12 of its 24 half waves, so
            // beams and gaps are 15 degrees wide each. The beam count must be whole, or the
            // pattern would break where atan2 jumps from pi to -pi.
            const float reach = std::hypot(point.x, point.y);
            return std::max(reach - 33, std::sin(std::atan2(point.y, point.x) * kBeams) * reach * 3);
        };
        sketch.Fill(beams, kWhite, 44);
    });
}

engine::MaterialPtr GreyMaterial() {
    // One instance serves all callers, so a change to it shows on everything drawn with it.
    static const engine::MaterialPtr grey = [] {
        engine::MaterialPtr material = engine::MakeUnlitMaterial();
        material->name = "Grey";
        material->grey = true;
        return material;
    }();
    return grey;
}

}  // namespace content::shapes

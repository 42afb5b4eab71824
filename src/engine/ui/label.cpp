/*
 * Lays text out once and paints or measures it from that result. Typesetting keeps the cache: it
 * rebuilds when the style or rectangle differs from those used, while SetText drops it, as the
 * text itself is not compared. A build parses the letters, breaks lines, shrinks until they fit
 * and gives each placed letter a pen; painting then walks the pens once for each pass.
 */
#include "engine/ui/label.h"

#include <algorithm>
#include <limits>

#include "engine/ui/canvas_painter.h"
#include "engine/ui/text/font.h"
#include "engine/ui/text/text_layout.h"

namespace engine {
namespace {

constexpr float kEndless = std::numeric_limits<float>::max();
constexpr float kBoldWeight = 0.02f;
/// Beyond this the field has no room left to smooth the edge.
constexpr float kMostGrowth = font::kFieldReach * 0.88f;
/// Lets text stay whole in a rectangle that was sized to it, despite rounding.
constexpr float kSlack = 1.001f;

Rect Inset(const Rect& rect, Vector2 by) { return {rect.min + by, rect.max - by}; }

}  // namespace

/// The text as it was last laid out, and for what.
struct Label::Typeset {
    Typeset(const std::string& text, const TextStyle& forStyle, const Rect& forRect) : style(forStyle), rect(forRect) {
        letters = style.rich ? ParseRichText(text, style.size) : ParsePlainText(text);
        BreakLines(style.size);
        // Taken before any shrinking, so minScale and the rectangle's height do not affect it.
        preferredSize = layout.size * size;
        // From size 24 the steps go 24, 22.8, 21.66 and on, ending exactly at 12 for a minScale of
        // 0.5. The bound of 0.05 keeps the size, by which BreakLines divides, from sinking towards
        // zero.
        const float smallest = style.size * std::max(style.minScale, 0.05f);
        while (size > smallest && !Fits()) BreakLines(std::max(size * 0.95f, smallest));
        PlacePens();
    }

    void BreakLines(float fontSize) {
        size = fontSize;
        // Layout is measured in ems: a width of 240 at size 24 leaves 10 ems, plus the slack.
        layout = LayOutText(letters, style.wrap ? rect.Width() * kSlack / size : kEndless);
    }

    bool Fits() const {
        // The spacing above the first line and below the last may hang over.
        const Vector2 needed = (layout.size - Vector2(0, font::kLineHeight - 1)) * size;
        // A split word counts as not fitting, so text shrinks to keep words whole before it
        // settles for breaking one.
        return !layout.splitsWord && needed.x <= rect.Width() * kSlack && needed.y <= rect.Height() * kSlack;
    }

    void PlacePens() {
        // The spare height is shared by alignment: with 100 units of room and 40 of text, 0.5
        // starts the text 30 below the upper edge, and 1 starts it at the edge.
        const float top = rect.max.y - (rect.Height() - layout.size.y * size) * (1 - style.alignment.y);
        for (const TextLayout::Line& line : layout.lines) {
            Vector2 pen(rect.min.x + (rect.Width() - line.width * size) * style.alignment.x,
                        top - line.baseline * size);
            for (size_t i = line.begin; i < line.end; ++i) {
                placed.push_back({&letters[i], pen});
                pen.x += AdvanceOf(letters[i]) * size;
            }
        }
    }

    struct Placed {
        // Points into letters, which must not change once the pens are placed.
        const StyledLetter* styled;
        Vector2 pen;
    };

    TextStyle style;
    Rect rect;
    std::vector<StyledLetter> letters;
    TextLayout layout;
    float size = 0;
    Vector2 preferredSize{0};
    std::vector<Placed> placed;
};

Label::Label() { blocksTouches = false; }
// Defined here because the unique_ptr can delete a Typeset only where that type is complete.
Label::~Label() = default;

void Label::SetText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    _typeset.reset();
}

std::string Label::PlainText() const { return style.rich ? StripTags(_text) : _text; }
Vector2 Label::PreferredSize() const { return Typesetting().preferredSize; }
float Label::ShownSize() const { return Typesetting().size; }

// The index counts placed letters, icons included. Past the end it gives the x after the last one,
// and for empty text the aligned point of the rectangle.
float Label::LetterX(size_t index) const {
    const Typeset& typeset = Typesetting();
    if (typeset.placed.empty()) return Lerp(typeset.rect.min.x, typeset.rect.max.x, style.alignment.x);
    if (index < typeset.placed.size()) return typeset.placed[index].pen.x;
    return typeset.placed.back().pen.x + AdvanceOf(*typeset.placed.back().styled) * typeset.size;
}

// Whole passes, so that no letter's outline covers its neighbour.
void Label::Paint(CanvasPainter& painter) const {
    if (_text.empty()) return;
    if (style.shadow > 0) PaintLetters(painter, style.weight + style.outline, style.shadow, style.outlineColor);
    if (style.outline > 0) PaintLetters(painter, style.weight + style.outline, 0, style.outlineColor);
    PaintLetters(painter, style.weight, 0, std::nullopt);
    PaintIcons(painter);
}

void Label::PaintLetters(CanvasPainter& painter, float grow, float drop, std::optional<Color> flatColor) const {
    const Typeset& typeset = Typesetting();
    DrawStyle current{.distanceField = true};
    for (const auto& [styled, pen] : typeset.placed) {
        if (styled->icon) continue;
        const font::Glyph& glyph = font::Rasterize(styled->letter);
        if (!glyph.field) continue;

        // The pass's colour wins over the letter's own, and that over the label's. The label's
        // alpha is left out here because it is multiplied in when the quad is added.
        const Color color = flatColor.value_or(styled->color.value_or(GetColor().WithAlpha(1)));
        const float growth = std::min(grow + (styled->bold ? kBoldWeight : 0), kMostGrowth);
        // At the greatest growth this comes to 0.44.
        const float width = growth / (2 * font::kFieldReach);
        // Letters of one look share a run. Alpha is not compared, since the vertices carry it.
        if (current.texture != glyph.field->texture || current.outlineWidth != width ||
            current.outlineColor != color.WithAlpha(1)) {
            current.texture = glyph.field->texture;
            current.outlineWidth = width;
            current.outlineColor = color.WithAlpha(1);
            painter.SetStyle(current);
        }

        // The part of the field that stays clear is not worth filling.
        const Vector2 unused(std::max(font::kFieldReach - growth - 0.06f, 0.0f));
        const Rect uv = glyph.field->UvRect();
        const Rect box = Inset(glyph.box, unused);
        const float em = typeset.size * styled->scale;
        // The drop follows the text's size and not the letter's scale, so large and small letters
        // cast shadows equally far.
        const Vector2 origin = pen - Vector2(0, drop * typeset.size);
        // The texture is cropped by the same share as the box, or the glyph would be stretched:
        // 0.1 off a box 1 em wide takes a tenth of the uv width from each side.
        painter.AddRect({origin + box.min * em, origin + box.max * em},
                        Inset(uv, unused * uv.Size() / glyph.box.Size()), color.WithAlpha(color.a * Alpha()));
    }
}

void Label::PaintIcons(CanvasPainter& painter) const {
    const Typeset& typeset = Typesetting();
    for (const auto& [styled, pen] : typeset.placed) {
        if (!styled->icon) continue;
        const float em = typeset.size * styled->scale;
        // Centres the icon on half the height of a capital, so one taller than a capital reaches
        // below the baseline.
        const Vector2 corner = pen + Vector2(0, (font::kCapHeight - TextLayout::kIconSize) / 2 * em);
        painter.SetStyle({.texture = styled->icon->texture});
        painter.AddRect({corner, corner + TextLayout::kIconSize * em}, styled->icon->UvRect(),
                        kWhite.WithAlpha(Alpha()));
    }
}

// The reference lasts until the next rebuild, so do not hold it across a change of text, style or
// rectangle.
const Label::Typeset& Label::Typesetting() const {
    const Rect rect = GetRect().LocalRect();
    if (!_typeset || _typeset->style != style || _typeset->rect != rect) {
        _typeset = std::make_unique<Typeset>(_text, style, rect);
    }
    return *_typeset;
}

}  // namespace engine

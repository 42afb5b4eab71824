#pragma once

#include <memory>
#include <string>

#include "engine/ui/alignment.h"
#include "engine/ui/graphic.h"

namespace engine {

struct TextStyle {
    float size = 24;
    /// Text that does not fit its rectangle shrinks, down to this share of the size.
    float minScale = 1;
    Vector2 alignment = align::kCenter;
    bool wrap = false;
    /// Whether tags are read; see ParseRichText.
    bool rich = true;

    // In ems. Weight and outline together reach 0.19 at most.
    float weight = 0;
    float outline = 0;
    float shadow = 0;  ///< How far below the outline a copy of it lies.
    Color outlineColor = kBlack;

    bool operator==(const TextStyle&) const = default;
};

/// Rich text in a rectangle. It is laid out only when it is drawn or measured, and lets touches through by default.
class Label : public Graphic {
public:
    TextStyle style;

    Label();
    ~Label() override;

    const std::string& Text() const { return _text; }
    void SetText(std::string text);
    /// The text as it reads, without tags.
    std::string PlainText() const;

    /// The room that the text takes at full size; wrapping text keeps to the rectangle's width.
    Vector2 PreferredSize() const;
    /// The size at which it is shown, after shrinking to fit.
    float ShownSize() const;
    /// The x, in the label's own space, before a letter of the first line.
    float LetterX(size_t index) const;

private:
    struct Typeset;

    void Paint(CanvasPainter& painter) const override;
    void PaintLetters(CanvasPainter& painter, float grow, float drop, std::optional<Color> flatColor) const;
    void PaintIcons(CanvasPainter& painter) const;
    const Typeset& Typesetting() const;

    std::string _text;
    mutable std::unique_ptr<Typeset> _typeset;
};

}  // namespace engine

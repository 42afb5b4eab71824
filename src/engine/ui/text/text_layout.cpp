#include "engine/ui/text/text_layout.h"

#include <algorithm>
#include <optional>

#include "engine/ui/text/font.h"

namespace engine {
namespace {

/// Room for the weight and outline that labels add to each letter.
constexpr float kTracking = 0.015f;
constexpr float kBoldTracking = 0.04f;

void AddLine(TextLayout& layout, std::span<const StyledLetter> letters, std::size_t begin, std::size_t end) {
    float width = 0.0f;
    float scale = begin == end ? 1.0f : 0.0f;
    for (const StyledLetter& styled : letters.subspan(begin, end - begin)) {
        width += AdvanceOf(styled);
        scale = std::max(scale, styled.scale);
    }
    // Capitals and digits sit in the middle of the line, which is how centred captions look right.
    layout.lines.push_back({begin, end, width, layout.size.y + scale * (font::kLineHeight + font::kCapHeight) / 2.0f});
    layout.size = {std::max(layout.size.x, width), layout.size.y + scale * font::kLineHeight};
}

/// Adds the line that starts at `begin`, and tells where the next one does.
std::size_t BreakLine(TextLayout& layout, std::span<const StyledLetter> letters, std::size_t begin, float maxWidth) {
    std::optional<std::size_t> lastSpace;
    float width = 0.0f;
    std::size_t end = begin;
    for (; end < letters.size() && letters[end].letter != U'\n'; ++end) {
        if (letters[end].letter == U' ') lastSpace = end;
        width += AdvanceOf(letters[end]);
        if (width <= maxWidth || end == begin) continue;

        layout.splitsWord |= !lastSpace;
        AddLine(layout, letters, begin, lastSpace.value_or(end));
        return lastSpace ? *lastSpace + 1 : end;
    }
    AddLine(layout, letters, begin, end);
    return end + 1;
}

}  // namespace

float AdvanceOf(const StyledLetter& styled) {
    if (styled.icon) return TextLayout::kIconSize * styled.scale;
    return (font::Advance(styled.letter) + (styled.bold ? kBoldTracking : kTracking)) * styled.scale;
}

TextLayout LayOutText(std::span<const StyledLetter> letters, float maxWidth) {
    TextLayout layout;
    for (std::size_t begin = 0; begin < letters.size();) begin = BreakLine(layout, letters, begin, maxWidth);
    return layout;
}

}  // namespace engine

#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/render/texture.h"

namespace engine {

/// A letter or an inline icon, with the style that the tags around it give it.
struct StyledLetter {
    char32_t letter = 0;
    SpritePtr icon{};
    float scale = 1.0f;  ///< Of the label's font size.
    bool bold = false;
    std::optional<Color> color{};
};

/// Reads `<color=#RRGGBB[AA]>` or `<color=red>`, `<size=150%>` or `<size=32>`, `<b>`, their closing tags, `<br>` and
/// `<icon=name>`. Anything else between angle brackets is ordinary text.
std::vector<StyledLetter> ParseRichText(std::string_view text, float fontSize);
/// The same without reading tags.
std::vector<StyledLetter> ParsePlainText(std::string_view text);

/// The text as it reads: without tags and icons.
std::string StripTags(std::string_view text);

/// Says which sprite `<icon=name>` shows; none for an unknown name.
void SetInlineIcons(std::function<SpritePtr(std::string_view name)> find);

}  // namespace engine

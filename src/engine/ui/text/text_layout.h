#pragma once

#include <span>
#include <vector>

#include "engine/math/math.h"
#include "engine/ui/text/rich_text.h"

namespace engine {

/// Letters broken into lines. Lengths are in ems, so one layout serves every font size.
struct TextLayout {
    /// An inline icon's side.
    static constexpr float kIconSize = 1.35f;

    struct Line {
        std::size_t begin = 0, end = 0;  ///< Its letters, without the space or break that ended it.
        float width = 0.0f;
        float baseline = 0.0f;  ///< Down from the text's top.
    };

    std::vector<Line> lines;
    Vector2 size{0.0f};
    bool splitsWord = false;  ///< A word was wider than a whole line.
};

float AdvanceOf(const StyledLetter& styled);

/// Breaks at line feeds, and at the last space before `maxWidth` is passed.
TextLayout LayOutText(std::span<const StyledLetter> letters, float maxWidth);

}  // namespace engine

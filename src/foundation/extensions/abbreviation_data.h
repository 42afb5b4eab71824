#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct AbbreviationGroup {
    std::string value;
    std::string abbreviated;
};

namespace AbbreviationHelper {
/// Applies the groups in order, so each one sees the result of those before it.
std::string GetValue(std::string text, std::span<const AbbreviationGroup> items);
}  // namespace AbbreviationHelper

/// An ordered table of words and their short forms.
struct AbbreviationData {
    std::vector<AbbreviationGroup> abbreviationGroups;

    std::string GetValue(std::string_view value) const;
};

}  // namespace game

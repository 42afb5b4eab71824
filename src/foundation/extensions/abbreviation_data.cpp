/*
 * Shortens text by running one string through a list of replacements.
 */
#include "foundation/extensions/abbreviation_data.h"

#include "foundation/extensions/string_extensions.h"

namespace game {

std::string AbbreviationHelper::GetValue(std::string text, std::span<const AbbreviationGroup> items) {
    for (const AbbreviationGroup& item : items) {
        // With the groups a to b and then b to c, "a" ends as "c".
        text = KelvoStudio::StringExtensions::ReplaceAll(text, item.value, item.abbreviated);
    }
    return text;
}

std::string AbbreviationData::GetValue(std::string_view value) const {
    return AbbreviationHelper::GetValue(std::string(value), abbreviationGroups);
}

}  // namespace game

#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

/// Turning numbers and ids into display text. All text is UTF-8.
namespace KelvoStudio::StringExtensions {

enum class Comparison { CaseSensitive, IgnoreCase };

/// Compact money text: 9999, 12.34K, 250K, 1.23M.
std::string ToKiloFormat(int num);
/// "mm:ss"; the minutes do not roll over into hours.
std::string ToTimeFormat(float seconds);
std::string WithZero(int value);
std::string WrapInBracket(std::string_view text);
/// Replaces every "VALUE" by the number, with at most two decimals.
std::string FormatByItemValue(std::string_view text, float value);
std::string Truncate(std::string_view text, int maxLength);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
std::string ToLower(std::string_view text);

/// daily_money_bank -> Daily Money Bank. Throws on an empty word.
std::string ToTitleCaseFromSnakeCase(std::string_view snakeCase);
/// WORK_room -> Work Room.
std::string ToSpacedTitleCase(std::string_view text);
/// MoneyBag -> money_bag. A capital I starts no word, as it is normalised first.
std::string ToSnakeCase(std::string_view text);
std::string NormalizeTurkishCharacters(std::string_view text);
/// Keeps the ASCII letters only, all in lower case.
std::string ToCamelCase(std::string_view text);
std::string RandomString(int length);

/// The text between two anchors; an empty anchor means that end of the text. Throws when one is not found.
std::string Substring(std::string_view text, std::string_view from = {}, std::string_view until = {},
                      Comparison comparison = Comparison::CaseSensitive);
/// Empties every pair of tags that shares a line, keeping the tags.
std::string RemoveBetween(std::string_view text, std::string_view startTag, std::string_view endTag);

/// Gives the text of a named member in a format (empty when none was asked for), or nothing for an unknown name.
using MemberText = std::function<std::optional<std::string>(std::string_view name, std::string_view format)>;
/// Fills every {Name} and {Name:format} of a pattern; unknown names stay as written.
std::string ToString(const MemberText& members, std::string_view pattern);

}  // namespace KelvoStudio::StringExtensions

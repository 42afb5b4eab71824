/*
 * Turns numbers, ids and patterns into display text through free functions that keep no state
 * between calls. The money and item formats both reduce a value to a count of hundredths and let
 * Hundredths write the digits; money text takes its separator from the global locale, item text
 * uses a fixed point. Case changes touch ASCII letters alone, so the bytes of longer UTF-8
 * characters pass through and the length stays the same, which the caseless search behind
 * Substring relies on.
 */
#include "foundation/extensions/string_extensions.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <locale>
#include <random>
#include <stdexcept>

namespace KelvoStudio::StringExtensions {
namespace {

constexpr size_t kNotFound = std::string_view::npos;

bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool IsLower(char c) { return c >= 'a' && c <= 'z'; }
char Lower(char c) { return IsUpper(c) ? static_cast<char>(c - 'A' + 'a') : c; }
char Upper(char c) { return IsLower(c) ? static_cast<char>(c - 'a' + 'A') : c; }
// UTF-8 continuation bytes have 10 as their top two bits. Counting the bytes that pass this test
// therefore counts code points, not bytes.
bool StartsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

/// Writes a count of hundredths without trailing zeros or a bare separator.
std::string Hundredths(long long hundredths, char separator) {
    const long long size = std::abs(hundredths);
    // The sign is written apart from the digits because the whole part can be zero: -5 gives
    // "-0.05", where -5 / 100 alone would lose the minus.
    std::string text = fmt::format("{}{}{}{:02}", hundredths < 0 ? "-" : "", size / 100, separator, size % 100);
    // The separator stops the erasing, so zeros of the whole part survive: 1200 becomes "12.00",
    // then "12." and finally "12".
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == separator) text.pop_back();
    return text;
}

/// Rounds in whole numbers, so that an exact half always goes up.
std::string Scaled(long long num, long long unit, int decimals, char suffix) {
    // The step is the value of the last decimal shown. With unit 1000 and two decimals it is 10,
    // so 12345 becomes 12350, then 1235 hundredths and "12.35K". With one decimal it is 100, so
    // 123456 ends as "123.5K".
    const long long step = unit / (decimals == 2 ? 100 : 10);
    const long long rounded = (num + step / 2) / step * step;
    const char separator = std::use_facet<std::numpunct<char>>(std::locale()).decimal_point();
    return Hundredths(rounded * 100 / unit, separator) + suffix;
}

size_t Find(std::string_view text, std::string_view term, size_t start, Comparison comparison) {
    // The position found in the lowered copies is valid in the original text because ToLower keeps
    // the byte count.
    return comparison == Comparison::IgnoreCase ? ToLower(text).find(ToLower(term), start) : text.find(term, start);
}

}  // namespace

std::string ToKiloFormat(int num) {
    // Tested from the largest limit down, as a number above one limit is above the lower ones too.
    // The tiers just above a unit show two decimals, the larger ones a single decimal.
    if (num >= 100'000'000) return Scaled(num, 1'000'000, 1, 'M');
    if (num >= 1'000'000) return Scaled(num, 1'000'000, 2, 'M');
    if (num >= 100'000) return Scaled(num, 1'000, 1, 'K');
    if (num >= 10'000) return Scaled(num, 1'000, 2, 'K');
    return std::to_string(num);
}

std::string ToTimeFormat(float seconds) {
    const auto twoDigits = [](int value) { return fmt::format("{}{:02}", value < 0 ? "-" : "", std::abs(value)); };
    // Both casts drop the fraction, so 125.9 seconds reads "02:05".
    return twoDigits(static_cast<int>(seconds / 60)) + ':' + twoDigits(static_cast<int>(std::fmod(seconds, 60.0f)));
}

std::string WithZero(int value) { return fmt::format("{}{}", value <= 9 ? "0" : "", value); }

std::string WrapInBracket(std::string_view text) { return fmt::format("[{}]", text); }

std::string FormatByItemValue(std::string_view text, float value) {
    // Scaling in single precision lets 1.005 round as it reads. From 1e15 hundredths up a float has no fraction left
    // to show, and beyond 9.2e18 the count would not fit: such a value, infinity and NaN are written whole.
    const float hundredths = value * 100.0f;
    // The comparison is false for NaN as well, which keeps llround away from values it cannot
    // represent.
    const bool isCountable = std::abs(hundredths) < 1e15f;
    const std::string number =
        isCountable ? Hundredths(std::llround(hundredths), '.') : fmt::format("{:.0f}", static_cast<double>(value));
    return ReplaceAll(text, "VALUE", number);
}

std::string Truncate(std::string_view text, int maxLength) {
    size_t end = 0;
    for (int count = 0; end < text.size(); ++end) {
        // The loop stops only at a byte that begins a character, so a multi-byte character is not
        // split. With a limit of 2, "aşk" gives "aş", which is three bytes long. A limit of zero
        // or less stops at the first character.
        if (StartsCharacter(text[end]) && count++ >= maxLength) break;
    }
    return std::string(text.substr(0, end));
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty search term is found at position 0 without moving forward, so the loop must not
    // start with one. The view moves past each match and inserted text is not searched again, so a
    // replacement may contain the term.
    for (size_t at; !from.empty() && (at = text.find(from)) != kNotFound; text.remove_prefix(at + from.size())) {
        result.append(text.substr(0, at)).append(to);
    }
    return result.append(text);
}

std::string ToLower(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), Lower);
    return result;
}

std::string ToTitleCaseFromSnakeCase(std::string_view snakeCase) {
    // The added underscores turn an empty text and a leading, trailing or doubled underscore into
    // the same case: "a_" becomes "_a__", which contains "__".
    if (fmt::format("_{}_", snakeCase).find("__") != kNotFound) {
        throw std::invalid_argument(fmt::format("'{}' has an empty word", snakeCase));
    }
    return ToSpacedTitleCase(snakeCase);
}

std::string ToSpacedTitleCase(std::string_view text) {
    std::string result;
    bool startsWord = true;
    for (const char c : text) {
        // Letters after the first of a word are lowered, so the case of the input does not matter.
        // An underscore becomes a space even at the start or end, since empty words are not
        // checked here.
        result += c == '_' ? ' ' : startsWord ? Upper(c) : Lower(c);
        startsWord = c == '_';
    }
    return result;
}

std::string ToSnakeCase(std::string_view text) {
    std::string result;
    for (const char c : NormalizeTurkishCharacters(text)) {
        // Each remaining capital starts a word, so a run is split letter by letter: "ABTest"
        // becomes "a_b_test". The check for an empty result avoids a leading underscore.
        if (IsUpper(c) && !result.empty()) result += '_';
        result += Lower(c);
    }
    return result;
}

std::string NormalizeTurkishCharacters(std::string_view text) {
    // Capitals map to small letters too, so they no longer count as word starts in ToSnakeCase. No
    // replacement is itself a key, so the order of the entries does not affect the result.
    static constexpr std::pair<std::string_view, std::string_view> kLetters[] = {
        {"I", "i"}, {"İ", "i"}, {"ı", "i"}, {"Ç", "c"}, {"ç", "c"}, {"Ö", "o"}, {"ö", "o"},
        {"Ü", "u"}, {"ü", "u"}, {"Ğ", "g"}, {"ğ", "g"}, {"Ş", "s"}, {"ş", "s"}};
    std::string result(text);
    for (const auto& [letter, plain] : kLetters) result = ReplaceAll(result, letter, plain);
    return result;
}

std::string ToCamelCase(std::string_view text) {
    // Blank text is returned as it is, with its white space; the filter below would empty it.
    if (text.find_first_not_of(" \t\n\v\f\r") == kNotFound) return std::string(text);
    // Lowering has to come first, because the filter would otherwise remove the capitals.
    std::string result = ToLower(text);
    std::erase_if(result, [](char c) { return !IsLower(c); });
    return result;
}

std::string RandomString(int length) {
    static constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::mt19937_64 generator(std::chrono::steady_clock::now().time_since_epoch().count());
    // The distribution includes its upper bound, hence the size minus one.
    std::uniform_int_distribution<size_t> pick(0, kAlphabet.size() - 1);
    std::string result;
    for (int i = 0; i < length; ++i) result += kAlphabet[pick(generator)];
    return result;
}

std::string Substring(std::string_view text, std::string_view from, std::string_view until, Comparison comparison) {
    const size_t anchor = Find(text, from, 0, comparison);
    if (anchor == kNotFound) throw std::invalid_argument("from: Failed to find an instance of the first anchor");

    const size_t start = anchor + from.size();
    // The search for the second anchor begins after the first, so earlier occurrences are ignored:
    // between "[" and "]" in "]a[b]" the result is "b".
    const size_t end = until.empty() ? text.size() : Find(text, until, start, comparison);
    if (end == kNotFound) throw std::invalid_argument("until: Failed to find an instance of the last anchor");
    return std::string(text.substr(start, end - start));
}

std::string RemoveBetween(std::string_view text, std::string_view startTag, std::string_view endTag) {
    std::string result(text);
    // An empty tag would match at any position and mark no real boundary, so the text is returned
    // unchanged.
    if (startTag.empty() || endTag.empty()) return result;

    // Right to left, so an end tag pairs with the nearest start tag, and erasing leaves the rest in place.
    for (size_t end; (end = text.rfind(endTag)) != kNotFound;) {
        const size_t start = text.substr(0, end).rfind(startTag);
        // With no start tag before this end tag, an end tag further left cannot have one either.
        if (start == kNotFound) break;

        const size_t inner = start + startTag.size();
        const bool sharesLine = text.substr(inner, end - inner).find('\n') == kNotFound;
        if (sharesLine) result.erase(inner, end - inner);
        // The view still shows the original text, whose offsets hold in the result up to the last
        // erased place. After a pair is emptied, the search goes on left of its start tag. After a
        // pair split over lines, only the last byte of the end tag is cut off, so the start tag
        // stays available for an earlier end tag.
        text = text.substr(0, sharesLine ? start : end + endTag.size() - 1);
    }
    return result;
}

std::string ToString(const MemberText& members, std::string_view pattern) {
    std::string result;
    // The opening brace is found first and the closing one is sought from there. Without an
    // opening brace the second search starts at npos and fails too, which ends the loop.
    for (size_t open, close; (close = pattern.find('}', open = pattern.find('{'))) != kNotFound;) {
        const std::string_view field = pattern.substr(open + 1, close - open - 1);
        const size_t colon = field.find(':');
        // The first colon divides the field, so a format may contain more of them: "Time:HH:mm"
        // asks for Time with "HH:mm".
        const auto text = members(field.substr(0, colon), colon == kNotFound ? "" : field.substr(colon + 1));
        result.append(pattern.substr(0, open)).append(text ? *text : pattern.substr(open, close - open + 1));
        pattern.remove_prefix(close + 1);
    }
    return result.append(pattern);
}

}  // namespace KelvoStudio::StringExtensions

/*
 * Turns tagged text into a flat run of letters and icons, each with its own copy of the style in
 * force when it was added. ParseRichText cuts the text at angle brackets and offers each candidate
 * to Parser, which either takes it as a tag or refuses it, so that it is read as letters.
 * StripTags runs the same parse and drops the styles, so both agree on what counts as a tag.
 */
#include "engine/ui/text/rich_text.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <utility>

#include "engine/ui/text/utf8.h"

namespace engine {
namespace {

// Shared by every parse. While it is empty, icon tags are refused and stay in the text.
std::function<SpritePtr(std::string_view)> findIcon;

std::optional<Color> ParseColor(std::string_view text) {
    static constexpr std::pair<std::string_view, std::string_view> kNames[] = {
        {"white", "#FFFFFF"},  {"black", "#000000"}, {"grey", "#9AA0AC"}, {"red", "#FF5147"},  {"orange", "#FF9A2E"},
        {"yellow", "#FFDB3D"}, {"green", "#6FE04A"}, {"blue", "#4AB2FF"}, {"pink", "#FF8AC2"}, {"purple", "#B57BFF"}};
    for (const auto& [name, hex] : kNames) {
        if (text == name) text = hex;
    }
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;

    std::uint32_t rgba = 0;
    const char* end = text.data() + text.size();
    // A stray character stops from_chars short of the end, so "#12G456" is refused as a whole.
    if (std::from_chars(text.data() + 1, end, rgba, 16).ptr != end) return std::nullopt;
    // Six digits get full alpha: 0xFF5147 becomes 0xFF5147FF, which puts red in the top byte
    // either way.
    if (text.size() == 7) rgba = rgba << 8 | 0xFF;
    const auto channel = [rgba](int shift) { return float(rgba >> shift & 0xFF) / 255.0f; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

std::optional<float> ParseScale(std::string_view text, float fontSize) {
    const bool isPercent = text.ends_with('%');
    if (isPercent) text.remove_suffix(1);
    int size = 0;
    const char* end = text.data() + text.size();
    // An empty or overflowing number leaves size at 0, so it is refused here too.
    if (std::from_chars(text.data(), end, size).ptr != end || size <= 0) return std::nullopt;
    // With a fontSize of 16, "32" gives 2, while "150%" gives 1.5 at any font size.
    return float(size) / (isPercent ? 100.0f : fontSize);
}

template <class T>
bool Push(std::vector<T>& stack, const std::optional<T>& value) {
    if (value) stack.push_back(*value);
    return value.has_value();
}

// A closing tag with nothing open still counts as a tag: it vanishes from the text and changes
// nothing.
template <class T>
bool Pop(std::vector<T>& stack) {
    if (!stack.empty()) stack.pop_back();
    return true;
}

// Colours and scales are stacks, so a closing tag brings back the outer value. Bold is a single
// flag, which one closing tag ends however often it was opened.
class Parser {
public:
    explicit Parser(float fontSize) : _fontSize(fontSize) {}

    std::vector<StyledLetter> letters;

    void AddText(std::string_view text) {
        for (const char32_t letter : DecodeUtf8(text)) Add(letter, nullptr);
    }

    /// False when it is no tag.
    bool AddTag(std::string_view tag) {
        if (tag.starts_with("color=")) return Push(_colors, ParseColor(tag.substr(6)));
        if (tag.starts_with("size=")) return Push(_scales, ParseScale(tag.substr(5), _fontSize));
        if (tag.starts_with("icon=")) return AddIcon(tag.substr(5));
        if (tag == "/color") return Pop(_colors);
        if (tag == "/size") return Pop(_scales);
        if (tag == "br") {
            Add(U'\n', nullptr);
            return true;
        }
        if (tag != "b" && tag != "/b") return false;
        _bold = tag == "b";
        return true;
    }

private:
    bool AddIcon(std::string_view name) {
        const SpritePtr icon = findIcon ? findIcon(name) : nullptr;
        if (icon) Add(0, icon);
        return icon != nullptr;
    }

    void Add(char32_t letter, SpritePtr icon) {
        letters.push_back({letter, std::move(icon), _scales.empty() ? 1.0f : _scales.back(), _bold});
        if (!_colors.empty()) letters.back().color = _colors.back();
    }

    float _fontSize;
    std::vector<Color> _colors;
    std::vector<float> _scales;
    bool _bold = false;
};

}  // namespace

std::vector<StyledLetter> ParseRichText(std::string_view text, float fontSize) {
    Parser parser(fontSize);
    while (!text.empty()) {
        const std::size_t close = text.starts_with('<') ? text.find('>') : text.npos;
        if (close != text.npos && parser.AddTag(text.substr(1, close - 1))) {
            text.remove_prefix(close + 1);
            continue;
        }
        // The search starts at 1 to step over a refused bracket; from 0 the length would be 0 and
        // the loop would never end. "1 < 2" is added as "1 " and then "< 2".
        const std::size_t length = std::min(text.find('<', 1), text.size());
        parser.AddText(text.substr(0, length));
        text.remove_prefix(length);
    }
    return std::move(parser.letters);
}

std::vector<StyledLetter> ParsePlainText(std::string_view text) {
    Parser parser(1.0f);
    parser.AddText(text);
    return std::move(parser.letters);
}

std::string StripTags(std::string_view text) {
    std::u32string plain;
    for (const StyledLetter& styled : ParseRichText(text, 1.0f)) {
        if (!styled.icon) plain += styled.letter;
    }
    return EncodeUtf8(plain);
}

void SetInlineIcons(std::function<SpritePtr(std::string_view)> find) { findIcon = std::move(find); }

}  // namespace engine

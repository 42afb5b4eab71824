#include "services_sdk/core/utilities/extensions.h"

#include <algorithm>
#include <cctype>

namespace OrbiskSDK {
namespace {

constexpr int64_t kTicksPerMicrosecond = 10;
constexpr int64_t kTicksPerMillisecond = 10'000;

bool IsUpper(unsigned char c) { return std::isupper(c); }
bool IsLetter(unsigned char c) { return std::isalpha(c); }
bool IsDigit(unsigned char c) { return std::isdigit(c); }
bool IsBlank(unsigned char c) { return std::isspace(c); }
char Lower(unsigned char c) { return static_cast<char>(std::tolower(c)); }
char Upper(unsigned char c) { return static_cast<char>(std::toupper(c)); }

bool StartsWord(char previous, char c) {
    if (IsUpper(c) && !IsUpper(previous) && previous != '_') return true;
    return (IsDigit(c) && IsLetter(previous)) || (IsLetter(c) && IsDigit(previous));
}

const EnumMember* FindByValue(std::span<const EnumMember> members, int value) {
    const auto found = std::ranges::find(members, value, &EnumMember::value);
    return found == members.end() ? nullptr : &*found;
}

}  // namespace

int64_t DateTimeExtensions::ToUnixTimeMilliseconds(engine::DateTime timestamp) {
    return timestamp.SinceUnixEpoch().Ticks() / kTicksPerMillisecond;
}

int64_t DateTimeExtensions::ToUnixTimeMicroseconds(engine::DateTime timestamp) {
    return timestamp.SinceUnixEpoch().Ticks() / kTicksPerMicrosecond;
}

std::string StringExtensions::ToSnakeCase(std::string_view str) {
    if (str.empty()) return {};
    std::string result(1, Lower(str[0]));
    for (size_t i = 1; i < str.size(); ++i) {
        if (str[i] == '-' || IsBlank(str[i])) {
            result += '_';
            continue;
        }
        if (StartsWord(str[i - 1], str[i])) result += '_';
        result += Lower(str[i]);
    }
    return result;
}

std::string StringExtensions::ToPascalCase(std::string_view str) {
    std::string result;
    bool startsWord = true;
    for (const char c : str) {
        const bool isSeparator = c == '_' || IsBlank(c);
        if (!isSeparator) result += startsWord ? Upper(c) : Lower(c);
        startsWord = isSeparator;
    }
    return result;
}

std::string StringExtensions::ToUpper(std::string_view str) {
    std::string result(str);
    std::ranges::transform(result, result.begin(), Upper);
    return result;
}

std::string StringExtensions::Trim(std::string_view str) {
    while (!str.empty() && IsBlank(str.front())) str.remove_prefix(1);
    while (!str.empty() && IsBlank(str.back())) str.remove_suffix(1);
    return std::string(str);
}

std::vector<std::string> StringExtensions::Split(std::string_view str, char delimiter) {
    std::vector<std::string> parts(1);
    for (const char c : str) {
        if (c == delimiter) {
            parts.emplace_back();
        } else {
            parts.back() += c;
        }
    }
    return parts;
}

bool StringExtensions::EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, Lower, Lower);
}

const EnumMember* EnumExtensions::FindByName(std::span<const EnumMember> members, std::string_view name,
                                             bool ignoreCase) {
    for (const EnumMember& member : members) {
        if (ignoreCase ? StringExtensions::EqualsIgnoringCase(member.name, name) : member.name == name) return &member;
    }
    return nullptr;
}

const EnumMember* EnumExtensions::FindByWord(std::span<const EnumMember> members, std::string_view word) {
    for (const EnumMember& member : members) {
        if (!member.word.empty() && StringExtensions::EqualsIgnoringCase(member.word, word)) return &member;
    }
    return nullptr;
}

std::vector<EnumMember> EnumExtensions::WithoutWords(std::span<const engine::EnumEntry> entries) {
    std::vector<EnumMember> members;
    for (const engine::EnumEntry& entry : entries) members.push_back({entry.value, entry.name});
    return members;
}

std::string EnumExtensions::NameOf(std::span<const EnumMember> members, int value) {
    if (const EnumMember* member = FindByValue(members, value)) return std::string(member->name);
    std::string names;
    int unnamed = value;
    for (const EnumMember& member : members) {
        if (member.value <= 0 || (unnamed & member.value) != member.value) continue;
        names += (names.empty() ? "" : ", ") + std::string(member.name);
        unnamed &= ~member.value;
    }
    return unnamed == 0 && !names.empty() ? names : std::to_string(value);
}

std::optional<std::string> EnumExtensions::WordOf(std::span<const EnumMember> members, int value) {
    const EnumMember* member = FindByValue(members, value);
    if (!member || member->word.empty()) return std::nullopt;
    return std::string(member->word);
}

int EnumExtensions::ParseFlags(std::span<const EnumMember> members, std::string_view list, char delimiter) {
    int flags = 0;
    for (const std::string& part : StringExtensions::Split(list, delimiter)) {
        if (const EnumMember* member = FindByWord(members, StringExtensions::Trim(part))) flags |= member->value;
    }
    return flags;
}

}  // namespace OrbiskSDK

#include "engine/data/enum_names.h"

#include <cctype>
#include <string>

namespace engine {
namespace {

std::string Simplified(std::string_view word) {
    std::string simple;
    for (const unsigned char letter : word) {
        if (letter != '_') simple += static_cast<char>(std::tolower(letter));
    }
    return simple;
}

}  // namespace

std::vector<EnumEntry> detail::EntriesFromSignatures(std::span<const char* const> signatures) {
    std::vector<EnumEntry> entries;
    int value = kFirstNamedValue;
    for (std::string_view signature : signatures) {
        signature = signature.substr(0, signature.rfind(']'));
        const size_t separator = signature.find_last_of(":) ");
        if (signature[separator] != ')') entries.push_back({value, signature.substr(separator + 1)});
        ++value;
    }
    return entries;
}

std::string_view FindEnumName(std::span<const EnumEntry> entries, int value) {
    for (const EnumEntry& entry : entries) {
        if (entry.value == value) return entry.name;
    }
    return {};
}

std::optional<int> FindEnumValue(std::span<const EnumEntry> entries, std::string_view word) {
    for (const EnumEntry& entry : entries) {
        if (entry.name == word) return entry.value;
    }
    const std::string simple = Simplified(word);
    for (const EnumEntry& entry : entries) {
        if (Simplified(entry.name) == simple) return entry.value;
    }
    return std::nullopt;
}

}  // namespace engine

#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

struct EnumEntry {
    int value = 0;
    std::string_view name;
};

namespace detail {

/// Enumerators outside this range have no name; they still travel as numbers.
constexpr int kFirstNamedValue = -8;
constexpr int kLastNamedValue = 119;

// The compiler spells the argument out in the signature: "... = Type::Name]", or "... = (Type)7]" if it has no name.
template <auto Value>
constexpr const char* SignatureOf() {
    return __PRETTY_FUNCTION__;
}

template <class E, int... Offsets>
constexpr std::array<const char*, sizeof...(Offsets)> Signatures(std::integer_sequence<int, Offsets...>) {
    return {SignatureOf<static_cast<E>(kFirstNamedValue + Offsets)>()...};
}

std::vector<EnumEntry> EntriesFromSignatures(std::span<const char* const> signatures);

}  // namespace detail

/// The enumerators of an `enum class`, by rising value.
template <class E>
std::span<const EnumEntry> EnumEntries() {
    constexpr int kCount = detail::kLastNamedValue - detail::kFirstNamedValue + 1;
    static const std::vector<EnumEntry> entries =
        detail::EntriesFromSignatures(detail::Signatures<E>(std::make_integer_sequence<int, kCount>()));
    return entries;
}

/// Empty when no entry has the value.
std::string_view FindEnumName(std::span<const EnumEntry> entries, int value);
/// Case and underscores do not count, so "input_capacity" finds InputCapacity.
std::optional<int> FindEnumValue(std::span<const EnumEntry> entries, std::string_view word);

/// The enumerator as it is spelled in the code, such as "Dig2".
template <class E>
std::string_view EnumName(E value) {
    return FindEnumName(EnumEntries<E>(), static_cast<int>(value));
}

template <class E>
std::optional<E> ParseEnum(std::string_view word) {
    const std::optional<int> value = FindEnumValue(EnumEntries<E>(), word);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <class E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const EnumEntry& entry : EnumEntries<E>()) values.push_back(static_cast<E>(entry.value));
    return values;
}

}  // namespace engine

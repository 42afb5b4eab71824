#pragma once

#include <charconv>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/enum_names.h"

namespace game::TypeExtensions {

/// Any number gives a value, named or not.
template <class E>
E ToEnum(int number) {
    return static_cast<E>(number);
}

/// Reads an enumerator's exact name, or a number. Throws on anything else.
template <class E>
E ToEnum(std::string_view text) {
    for (const engine::EnumEntry& entry : engine::EnumEntries<E>()) {
        if (entry.name == text) return ToEnum<E>(entry.value);
    }
    int number = 0;
    const char* end = text.data() + text.size();
    if (const auto read = std::from_chars(text.data(), end, number); read.ec != std::errc() || read.ptr != end) {
        throw std::invalid_argument("'" + std::string(text) + "' names no value.");
    }
    return ToEnum<E>(number);
}

/// By rising value.
template <class E>
requires std::is_enum_v<E> std::vector<E> Values() { return engine::EnumValues<E>(); }

/// Attributes are attached to enumerators by specialising this table.
template <class Attribute, class E>
inline const std::vector<std::pair<E, Attribute>> kAttributes;

template <class Attribute, class E>
std::optional<Attribute> GetAttributeOfType(E value) {
    for (const auto& [member, attribute] : kAttributes<Attribute, E>) {
        if (member == value) return attribute;
    }
    return std::nullopt;
}

}  // namespace game::TypeExtensions

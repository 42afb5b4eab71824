#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/date_time.h"
#include "engine/data/enum_names.h"

namespace OrbiskSDK {

class PlatformNotSupportedException : public std::exception {};

class DateTimeExtensions {
public:
    static engine::DateTime UnixEpoch() { return engine::DateTime::FromUnixMilliseconds(0); }
    static int64_t ToUnixTimeMilliseconds(engine::DateTime timestamp);
    static int64_t ToUnixTimeMicroseconds(engine::DateTime timestamp);
};

class StringExtensions {
public:
    /// "Level2Up" gives "level_2_up", and "IAPProduct" gives "iapproduct".
    static std::string ToSnakeCase(std::string_view str);
    /// "AD_IMPRESSION" gives "AdImpression".
    static std::string ToPascalCase(std::string_view str);

    static std::string ToUpper(std::string_view str);
    static std::string Trim(std::string_view str);
    static std::vector<std::string> Split(std::string_view str, char delimiter);
    static bool EqualsIgnoringCase(std::string_view a, std::string_view b);
};

/// One enumerator with the word under which it travels. An enum gets words by declaring, in its own namespace,
///     std::span<const EnumMember> DeclaredMembers(TheEnum);
struct EnumMember {
    int value = 0;
    std::string_view name;
    std::string_view word = {};
};

class EnumExtensions {
public:
    /// The enumerator of this name, if there is one.
    template <class T>
    static std::optional<T> TryToEnum(std::string_view text, bool ignoreCase = true) {
        const EnumMember* member = FindByName(Members<T>(), text, ignoreCase);
        return member ? std::optional(static_cast<T>(member->value)) : std::nullopt;
    }

    /// The zero value when no enumerator has the name.
    template <class T>
    static T ToEnum(std::string_view text, bool ignoreCase = true) {
        return TryToEnum<T>(text, ignoreCase).value_or(T{});
    }

    /// The enumerator's name; for a set of flags, their names joined by ", ".
    template <class T>
    static std::string ToString(T value) {
        return NameOf(Members<T>(), static_cast<int>(value));
    }
    template <class T>
    static std::string ToUpperString(T value) {
        return StringExtensions::ToUpper(ToString(value));
    }
    template <class T>
    static std::string ToSnakeCaseString(T value) {
        return StringExtensions::ToSnakeCase(ToString(value));
    }
    template <class T>
    static std::string ToPascalCaseString(T value) {
        return StringExtensions::ToPascalCase(ToString(value));
    }

    /// Sorted as unsigned numbers, so negative values come last.
    template <class T>
    static std::vector<T> Values() {
        std::set<unsigned> sorted;
        for (const EnumMember& member : Members<T>()) sorted.insert(static_cast<unsigned>(member.value));
        std::vector<T> values;
        for (const unsigned value : sorted) values.push_back(static_cast<T>(value));
        return values;
    }

    /// The enumerator's declared word, if it has one.
    template <class T>
    static std::optional<std::string> GetEnumMemberValue(T value) {
        return WordOf(Members<T>(), static_cast<int>(value));
    }

    /// The set of flags that a list of declared words names. Other words are skipped.
    template <class T>
    static T Parse(std::string_view value, char delimiter = '|') {
        return static_cast<T>(ParseFlags(Members<T>(), value, delimiter));
    }

    template <class T>
    static std::span<const EnumMember> Members() {
        static_assert(std::is_enum_v<T>, "T must be an enumerated type");
        if constexpr (requires { DeclaredMembers(T{}); }) {
            return DeclaredMembers(T{});
        } else {
            static const std::vector<EnumMember> members = WithoutWords(engine::EnumEntries<T>());
            return members;
        }
    }

    static const EnumMember* FindByName(std::span<const EnumMember> members, std::string_view name, bool ignoreCase);
    static const EnumMember* FindByWord(std::span<const EnumMember> members, std::string_view word);

private:
    static std::vector<EnumMember> WithoutWords(std::span<const engine::EnumEntry> entries);
    static std::string NameOf(std::span<const EnumMember> members, int value);
    static std::optional<std::string> WordOf(std::span<const EnumMember> members, int value);
    static int ParseFlags(std::span<const EnumMember> members, std::string_view list, char delimiter);
};

class ListExtensions {
public:
    /// The first item for each key, in the order in which the keys first appear.
    template <class T, class Property>
    static std::vector<T> DistinctBy(const std::vector<T>& items, Property property) {
        std::set<std::remove_cvref_t<std::invoke_result_t<Property&, const T&>>> seen;
        std::vector<T> distinct;
        for (const T& item : items) {
            if (seen.insert(std::invoke(property, item)).second) distinct.push_back(item);
        }
        return distinct;
    }
};

}  // namespace OrbiskSDK

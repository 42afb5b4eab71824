#pragma once

#include <string>

#include "engine/data/json.h"
#include "services_sdk/core/utilities/extensions.h"

namespace OrbiskSDK {

/// Reads a member whose value is the text of a JSON document, as remote values are. A value that cannot be read is
/// logged and leaves the member empty; it never fails the record around it.
///
///     f("GameServerConfig", GameServerConfig, {.key = "game_server", .converter = &kBasicConverter});
class BasicConverter : public engine::JsonConverter {
public:
    void Read(const engine::JsonReader& in, engine::JsonSlot value) const override;
};

/// The same for a map.
class DictionaryConverter : public BasicConverter {};

/// Reads a list from the text of a JSON document. Any other value fails the record around it.
class StringListConverter : public engine::JsonConverter {
public:
    void Read(const engine::JsonReader& in, engine::JsonSlot value) const override;
};

/// Writes an enum as its declared word, or else its name. A value that names nothing leaves the member as it was.
template <class T>
class EnumConverter : public engine::JsonConverter {
public:
    void Read(const engine::JsonReader& in, engine::JsonSlot value) const override {
        const std::string text = StringExtensions::Trim(in.Text());
        for (const EnumMember& member : EnumExtensions::Members<T>()) {
            if (Names(member, text)) *value.As<T>() = static_cast<T>(member.value);
        }
    }

    void Write(engine::JsonWriter& out, engine::JsonSlot value) const override {
        const T current = *value.As<T>();
        out.String(EnumExtensions::GetEnumMemberValue(current).value_or(EnumExtensions::ToString(current)));
    }

private:
    static bool Names(const EnumMember& member, const std::string& text) {
        if (text.empty()) return false;
        return StringExtensions::EqualsIgnoringCase(member.word, text) ||
               StringExtensions::EqualsIgnoringCase(member.name, text) || std::to_string(member.value) == text;
    }
};

/// Reads and writes a DateTime member in a pattern such as "dd.MM.yyyy".
class DateConverter : public engine::JsonConverter {
public:
    explicit DateConverter(std::string format) : _format(std::move(format)) {}

    void Read(const engine::JsonReader& in, engine::JsonSlot value) const override;
    void Write(engine::JsonWriter& out, engine::JsonSlot value) const override;

private:
    std::string _format;
};

inline const BasicConverter kBasicConverter;
inline const DictionaryConverter kDictionaryConverter;
inline const StringListConverter kStringListConverter;
template <class T>
inline const EnumConverter<T> kEnumConverter;

}  // namespace OrbiskSDK

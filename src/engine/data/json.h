#pragma once

// Records and their JSON. A record lists its fields once, and every JsonForm derives from that list:
//
//     struct RoomData : BaseData {
//         int health = 10;
//         std::vector<Reward> rewards;
//         void Fields(engine::FieldList& f);
//     };
//
//     void RoomData::Fields(engine::FieldList& f) {
//         BaseData::Fields(f);
//         f("health", health);
//         f("rewards", rewards, {.key = "loot"});
//     }
//
// A record's header only needs `namespace engine { class FieldList; }`. Fields may be flags, numbers, texts, enums,
// dates, vectors, colours, records, and vectors, maps, optionals or smart pointers of those. Any other type joins in
// by overloading ReadJson and WriteJson in its own namespace.

#include <concepts>
#include <glm/fwd.hpp>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/data/enum_names.h"
#include "engine/data/json_reader.h"
#include "engine/data/json_writer.h"
#include "engine/data/ordered_map.h"

namespace engine {

class DateTime;
class FieldList;
struct Color;
struct LayerMask;

/// Any JSON value, kept as its text.
struct RawJson {
    std::string text = "null";
};

template <class T>
concept Record = requires(T& record, FieldList& fields) {
    record.Fields(fields);
};

template <class T>
concept JsonMap = requires {
    typename T::mapped_type;
};

/// std::optional, std::unique_ptr and std::shared_ptr.
template <class T>
concept JsonNullable = !Record<T> && requires(T & value) {
    *value;
    value.reset();
};

/// What the JSON code needs to know about one type. Going through this table keeps the templates thin.
struct JsonCodec {
    void (*read)(const JsonReader& in, void* value);
    void (*write)(JsonWriter& out, const void* value);
    bool (*isLeftOut)(JsonForm form, const void* value);
    void (*replace)(const JsonReader* in, void* value);
};

/// A reference to a value of any type that has a JSON form.
class JsonSlot {
public:
    template <class T>
    static JsonSlot Of(const T& value);

    /// Reads over the value: members that the JSON lacks stay as they are.
    void Read(const JsonReader& in) const { _codec->read(in, _value); }
    /// Reads a fresh value and takes it only if all of it was read.
    void Replace(const JsonReader& in) const { _codec->replace(&in, _value); }
    /// Back to the type's default, which for an optional is no value.
    void Reset() const { _codec->replace(nullptr, _value); }
    void Write(JsonWriter& out) const { _codec->write(out, _value); }
    bool IsLeftOut(JsonForm form) const { return _codec->isLeftOut(form, _value); }

    /// The value if it is a T, else null.
    template <class T>
    T* As() const;

private:
    JsonSlot(void* value, const JsonCodec& codec) : _value(value), _codec(&codec) {}

    void* _value;
    const JsonCodec* _codec;
};

/// Changes how one field is read or written.
class JsonConverter {
public:
    virtual ~JsonConverter() = default;
    virtual void Read(const JsonReader& in, JsonSlot value) const { value.Read(in); }
    virtual void Write(JsonWriter& out, JsonSlot value) const { value.Write(out); }
};

struct FieldOptions {
    /// The exact JSON name in the SnakeCase and CamelCase forms, where the naming rule would give another.
    std::string_view key = {};
    const JsonConverter* converter = nullptr;
    /// Lets a null through to the field in those two forms, which otherwise ignore it.
    bool readsNull = false;
};

/// Handed to a record's Fields(), which calls it once for each field.
class FieldList {
public:
    template <class T>
    void operator()(std::string_view name, T& value, FieldOptions options = {}) {
        Visit(name, JsonSlot::Of(value), options);
    }

    virtual JsonForm Form() const = 0;
    virtual bool IsReading() const = 0;

protected:
    ~FieldList() = default;

private:
    virtual void Visit(std::string_view name, JsonSlot value, const FieldOptions& options) = 0;
};

namespace detail {

using ListFields = void (*)(void* record, FieldList& fields);
void ReadRecord(const JsonReader& in, void* record, ListFields listFields);
void WriteRecord(JsonWriter& out, const void* record, ListFields listFields);

template <Record T>
void ListFieldsOf(void* record, FieldList& fields) {
    static_cast<T*>(record)->Fields(fields);
}

int ReadEnum(const JsonReader& in, std::span<const EnumEntry> entries);
void WriteEnum(JsonWriter& out, int value, std::span<const EnumEntry> entries);
/// The member's key as a number, or as one of the entries' names.
int64_t ReadNumericKey(const JsonReader& member, int64_t min, int64_t max, std::span<const EnumEntry> entries = {});
std::string EnumKey(int value, std::span<const EnumEntry> entries);

template <class Key>
Key ReadKey(const JsonReader& member) {
    if constexpr (std::is_enum_v<Key>) {
        using Limits = std::numeric_limits<std::underlying_type_t<Key>>;
        return static_cast<Key>(ReadNumericKey(member, Limits::min(), Limits::max(), EnumEntries<Key>()));
    } else if constexpr (std::is_integral_v<Key>) {
        using Limits = std::numeric_limits<Key>;
        return static_cast<Key>(ReadNumericKey(member, Limits::min(), Limits::max()));
    } else {
        return member.Key();
    }
}

template <class Key>
void WriteKey(JsonWriter& out, const Key& key) {
    if constexpr (std::is_enum_v<Key>) {
        out.Key(EnumKey(static_cast<int>(key), EnumEntries<Key>()));
    } else if constexpr (std::is_integral_v<Key>) {
        out.Key(std::to_string(key));
    } else {
        out.Key(key);
    }
}

template <JsonNullable T>
using Pointee = std::remove_cvref_t<decltype(*std::declval<T&>())>;

}  // namespace detail

void ReadJson(const JsonReader& in, bool& value);
void ReadJson(const JsonReader& in, float& value);
void ReadJson(const JsonReader& in, double& value);
void ReadJson(const JsonReader& in, std::string& value);
void ReadJson(const JsonReader& in, RawJson& value);
void ReadJson(const JsonReader& in, DateTime& value);
/// Vectors are [x, y, z] or {"x": ...}. A rotation is [x, y, z, w], or three Euler angles in degrees.
void ReadJson(const JsonReader& in, glm::vec2& value);
void ReadJson(const JsonReader& in, glm::vec3& value);
void ReadJson(const JsonReader& in, glm::quat& value);
/// [r, g, b], [r, g, b, a], {"r": ...} or "#RRGGBB[AA]".
void ReadJson(const JsonReader& in, Color& value);
/// A list of layer names.
void ReadJson(const JsonReader& in, LayerMask& value);

void WriteJson(JsonWriter& out, bool value);
void WriteJson(JsonWriter& out, float value);
void WriteJson(JsonWriter& out, double value);
void WriteJson(JsonWriter& out, const std::string& value);
void WriteJson(JsonWriter& out, const RawJson& value);
void WriteJson(JsonWriter& out, const DateTime& value);
void WriteJson(JsonWriter& out, const glm::vec2& value);
void WriteJson(JsonWriter& out, const glm::vec3& value);
void WriteJson(JsonWriter& out, const glm::quat& value);
void WriteJson(JsonWriter& out, const Color& value);
void WriteJson(JsonWriter& out, const LayerMask& value);
void WriteJson(JsonWriter& out, const char* value) = delete;  // It would be taken for a flag.

template <std::integral T>
void ReadJson(const JsonReader& in, T& value) {
    const auto assign = [&](auto number) {
        if (!std::in_range<T>(number)) in.Fail("the number is out of range");
        value = static_cast<T>(number);
    };
    std::is_signed_v<T> ? assign(in.AsInteger()) : assign(in.AsUnsigned());
}

template <std::integral T>
void WriteJson(JsonWriter& out, T value) {
    std::is_signed_v<T> ? out.Integer(static_cast<int64_t>(value)) : out.Unsigned(static_cast<uint64_t>(value));
}

template <class T, std::enable_if_t<std::is_enum_v<T>, int> = 0>
void ReadJson(const JsonReader& in, T& value) {
    value = static_cast<T>(detail::ReadEnum(in, EnumEntries<T>()));
}

template <class T, std::enable_if_t<std::is_enum_v<T>, int> = 0>
void WriteJson(JsonWriter& out, T value) {
    detail::WriteEnum(out, static_cast<int>(value), EnumEntries<T>());
}

template <Record T>
void ReadJson(const JsonReader& in, T& record) {
    detail::ReadRecord(in, &record, &detail::ListFieldsOf<T>);
}

template <Record T>
void WriteJson(JsonWriter& out, const T& record) {
    detail::WriteRecord(out, &record, &detail::ListFieldsOf<T>);
}

template <class T>
void ReadJson(const JsonReader& in, std::vector<T>& list) {
    std::vector<T> read;
    for (const JsonReader& element : in.Elements()) {
        T value{};
        JsonSlot::Of(value).Read(element);
        read.push_back(std::move(value));
    }
    list = std::move(read);
}

template <class T>
void WriteJson(JsonWriter& out, const std::vector<T>& list) {
    out.BeginArray();
    for (const T& element : list) WriteJson(out, element);
    out.EndArray();
}

template <JsonMap T>
void ReadJson(const JsonReader& in, T& map) {
    T read;
    for (const JsonReader& member : in.Members()) {
        if (member.IsNull() && IsLoose(in.Form())) continue;
        JsonSlot::Of(read[detail::ReadKey<typename T::key_type>(member)]).Read(member);
    }
    map = std::move(read);
}

template <JsonMap T>
void WriteJson(JsonWriter& out, const T& map) {
    out.BeginObject();
    for (const auto& [key, value] : map) {
        detail::WriteKey(out, key);
        WriteJson(out, value);
    }
    out.EndObject();
}

template <JsonNullable T>
void ReadJson(const JsonReader& in, T& value) {
    using Pointee = detail::Pointee<T>;
    if constexpr (std::is_same_v<T, std::optional<Pointee>>) {
        if (!value) value = Pointee();
    } else {
        if (!value) value = std::make_unique<Pointee>();
    }
    ReadJson(in, *value);
}

template <JsonNullable T>
void WriteJson(JsonWriter& out, const T& value) {
    if (value) return WriteJson(out, *value);
    if (out.Form() == JsonForm::Wire) return WriteJson(out, detail::Pointee<T>());
    out.Null();
}

namespace detail {

template <class T>
struct Codec {
    static void Read(const JsonReader& in, void* slot) {
        T& value = *static_cast<T*>(slot);
        if (!in.IsNull() || std::is_same_v<T, RawJson>) return ReadJson(in, value);
        if constexpr (JsonNullable<T>) value.reset();
    }

    static void Write(JsonWriter& out, const void* slot) { WriteJson(out, *static_cast<const T*>(slot)); }

    static bool IsLeftOut([[maybe_unused]] JsonForm form, [[maybe_unused]] const void* slot) {
        if constexpr (JsonNullable<T>) {
            if (form == JsonForm::Wire) return std::is_scalar_v<Pointee<T>> || JsonMap<Pointee<T>>;
            return IsLoose(form) && !*static_cast<const T*>(slot);
        } else {
            return JsonMap<T> && form == JsonForm::Wire;
        }
    }

    static void Replace([[maybe_unused]] const JsonReader* in, [[maybe_unused]] void* slot) {
        if constexpr (std::is_default_constructible_v<T> && std::is_move_assignable_v<T>) {
            T fresh = T();
            if (in) Read(*in, &fresh);
            *static_cast<T*>(slot) = std::move(fresh);
        } else {
            throw std::logic_error("Only a type with a default constructor and assignment can be replaced.");
        }
    }

    static constexpr JsonCodec kTable{&Read, &Write, &IsLeftOut, &Replace};
};

}  // namespace detail

template <class T>
JsonSlot JsonSlot::Of(const T& value) {
    return JsonSlot(const_cast<T*>(&value), detail::Codec<T>::kTable);
}

template <class T>
T* JsonSlot::As() const {
    return _codec == &detail::Codec<T>::kTable ? static_cast<T*>(_value) : nullptr;
}

template <class T>
std::string ToJson(const T& value, JsonForm form = JsonForm::Declared) {
    JsonWriter out(form);
    WriteJson(out, value);
    return out.Take();
}

/// Reads over an existing value. Throws JsonError, and may then have read a part.
template <class T>
void FromJsonInto(std::string_view text, T& value, JsonForm form = JsonForm::Declared) {
    JsonSlot::Of(value).Read(JsonReader::Parse(text, form));
}

/// Throws JsonError.
template <class T>
T FromJson(std::string_view text, JsonForm form = JsonForm::Declared) {
    T value = T();
    FromJsonInto(text, value, form);
    return value;
}

}  // namespace engine

// The JSON forms of the engine's small value types.

#include <charconv>

#include "engine/data/json.h"
#include "engine/math/color.h"
#include "engine/world/layers.h"

namespace engine {
namespace {

/// Reads a list of at least `fewest` numbers, or an object with one letter of `names` for each.
void ReadParts(const JsonReader& in, std::string_view names, std::initializer_list<float*> parts, size_t fewest) {
    if (in.Kind() == JsonKind::Object) {
        for (const JsonReader& member : in.Members()) {
            const size_t index = member.Key().size() == 1 ? names.find(member.Key()) : std::string_view::npos;
            if (index != std::string_view::npos) {
                ReadJson(member, *parts.begin()[index]);
            } else if (in.Form() == JsonForm::Asset) {
                member.Fail("there is no such member");
            }
        }
        return;
    }
    const std::vector<JsonReader> elements = in.Elements();
    if (elements.size() < fewest || elements.size() > parts.size()) {
        in.Fail("expected " + std::to_string(parts.size()) + " numbers");
    }
    for (size_t index = 0; index < elements.size(); ++index) ReadJson(elements[index], *parts.begin()[index]);
}

void WriteParts(JsonWriter& out, std::string_view names, std::initializer_list<float> parts) {
    out.BeginObject();
    for (size_t index = 0; index < parts.size(); ++index) {
        out.Key(names.substr(index, 1));
        out.Number(parts.begin()[index]);
    }
    out.EndObject();
}

Color ReadHexColor(const JsonReader& in) {
    const std::string text = in.AsString();
    const char* end = text.data() + text.size();
    const bool hasAlpha = text.size() == std::string_view("#RRGGBBAA").size();
    const bool hasShape = text.starts_with('#') && (hasAlpha || text.size() == std::string_view("#RRGGBB").size());
    uint32_t bits = 0;
    if (!hasShape || std::from_chars(text.data() + 1, end, bits, 16).ptr != end) in.Fail("expected \"#RRGGBB\"");
    return hasAlpha ? Color::Hex(bits >> 8, static_cast<float>(bits & 255) / 255) : Color::Hex(bits);
}

}  // namespace

void ReadJson(const JsonReader& in, Vector2& value) { ReadParts(in, "xy", {&value.x, &value.y}, 2); }
void ReadJson(const JsonReader& in, Vector3& value) { ReadParts(in, "xyz", {&value.x, &value.y, &value.z}, 3); }

void ReadJson(const JsonReader& in, Quaternion& value) {
    if (in.Kind() == JsonKind::Array && in.Elements().size() == 3) {
        Vector3 angles = kZero;
        ReadJson(in, angles);
        value = Euler(angles);
        return;
    }
    ReadParts(in, "xyzw", {&value.x, &value.y, &value.z, &value.w}, 4);
}

void ReadJson(const JsonReader& in, Color& value) {
    value = in.Kind() == JsonKind::String ? ReadHexColor(in) : Color();
    if (in.Kind() != JsonKind::String) ReadParts(in, "rgba", {&value.r, &value.g, &value.b, &value.a}, 3);
}

void ReadJson(const JsonReader& in, LayerMask& value) {
    value = {};
    for (const JsonReader& name : in.Elements()) value.bits |= 1u << Layers::Named(name.AsString());
}

void WriteJson(JsonWriter& out, const Vector2& value) { WriteParts(out, "xy", {value.x, value.y}); }
void WriteJson(JsonWriter& out, const Vector3& value) { WriteParts(out, "xyz", {value.x, value.y, value.z}); }
void WriteJson(JsonWriter& out, const Color& value) { WriteParts(out, "rgba", {value.r, value.g, value.b, value.a}); }

void WriteJson(JsonWriter& out, const Quaternion& value) {
    WriteParts(out, "xyzw", {value.x, value.y, value.z, value.w});
}

void WriteJson(JsonWriter& out, const LayerMask& value) {
    out.BeginArray();
    for (int layer = 0; layer < Layers::kCount; ++layer) {
        if (value.Contains(layer) && !Layers::NameOf(layer).empty()) out.String(Layers::NameOf(layer));
    }
    out.EndArray();
}

}  // namespace engine

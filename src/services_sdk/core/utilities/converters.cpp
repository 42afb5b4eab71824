#include "services_sdk/core/utilities/converters.h"

#include <fmt/format.h>

#include "services_sdk/core/utilities/orbisk_logger.h"

namespace OrbiskSDK {

using engine::JsonKind;

void BasicConverter::Read(const engine::JsonReader& in, engine::JsonSlot value) const {
    if (in.IsNull() || in.Kind() == JsonKind::Object || in.Kind() == JsonKind::Array) return value.Reset();
    try {
        value.Replace(in.Kind() == JsonKind::String ? in.ParseEmbedded() : in);
    } catch (const std::exception& exception) {
        OrbiskLogger::LogToEngine(exception);
        value.Reset();
    }
}

void StringListConverter::Read(const engine::JsonReader& in, engine::JsonSlot value) const {
    if (in.Kind() != JsonKind::String) {
        throw engine::JsonError(fmt::format("Not an string of array: {} {}", engine::EnumName(in.Kind()), in.Text()));
    }
    value.Replace(in.ParseEmbedded());
}

void DateConverter::Read(const engine::JsonReader& in, engine::JsonSlot value) const {
    if (in.IsNull()) return value.Read(in);
    const std::optional<engine::DateTime> date = engine::DateTime::Parse(in.AsString(), _format);
    if (!date) in.FailExpecting("a date like " + _format);
    if (auto* optional = value.As<std::optional<engine::DateTime>>()) {
        *optional = date;
    } else {
        *value.As<engine::DateTime>() = *date;
    }
}

void DateConverter::Write(engine::JsonWriter& out, engine::JsonSlot value) const {
    const auto* optional = value.As<std::optional<engine::DateTime>>();
    if (optional && !*optional) return out.Null();
    out.String((optional ? **optional : *value.As<engine::DateTime>()).Format(_format));
}

}  // namespace OrbiskSDK

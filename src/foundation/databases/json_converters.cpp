/*
 * Converts between JSON and fields, for dates in a fixed pattern and for values that arrive
 * wrapped in a string. Both date directions reach the field through DateIn, which throws for a
 * field of another type.
 */
#include "foundation/databases/json_converters.h"

#include <fmt/format.h>

#include "engine/data/date_time.h"

namespace game {
namespace {

engine::DateTime& DateIn(engine::JsonSlot value) {
    if (auto* date = value.As<engine::DateTime>()) return *date;
    throw std::logic_error("DateConverter is for date fields only.");
}

}  // namespace

void DateConverter::Read(const engine::JsonReader& in, engine::JsonSlot value) const {
    const auto date = engine::DateTime::Parse(in.AsString(), _format);
    // Must not return, since the next line dereferences the date.
    if (!date) in.FailExpecting("a date like " + _format);
    DateIn(value) = *date;
}

void DateConverter::Write(engine::JsonWriter& out, engine::JsonSlot value) const {
    engine::WriteJson(out, DateIn(value).Format(_format));
}

void StringListConverter::Read(const engine::JsonReader& in, engine::JsonSlot value) const {
    if (in.Kind() != engine::JsonKind::String) {
        throw engine::JsonError(fmt::format("Not an string of array: {} {}", engine::EnumName(in.Kind()), in.Text()));
    }
    // The text "[1,2]" fills the field as the plain array would.
    value.Replace(in.ParseEmbedded());
}

}  // namespace game

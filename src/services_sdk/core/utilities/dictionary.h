#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "engine/data/ordered_map.h"

namespace engine {
struct RawJson;
}  // namespace engine

namespace OrbiskSDK {

/// A JSON object whose members have no fixed type.
using Dictionary = engine::OrderedMap<std::string, engine::RawJson>;

/// The value of one event parameter. The first alternative is "no value".
using Value = std::variant<std::monostate, bool, int32_t, int64_t, float, double, std::string>;

/// The parameters of an event, in the order in which they were set.
using ValueMap = engine::OrderedMap<std::string, Value>;

template <class T>
Value ValueOf(const std::optional<T>& value) {
    return value ? Value(*value) : Value();
}

/// The map as a compact JSON object.
std::string ToJsonObject(const ValueMap& values);

}  // namespace OrbiskSDK

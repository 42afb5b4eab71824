#pragma once

#include <string>

#include "engine/data/json.h"

namespace game {

/// Reads and writes a date field in a given pattern, such as "yyyy-MM-dd".
class DateConverter : public engine::JsonConverter {
public:
    explicit DateConverter(std::string format) : _format(std::move(format)) {}

    void Read(const engine::JsonReader& in, engine::JsonSlot value) const override;
    void Write(engine::JsonWriter& out, engine::JsonSlot value) const override;

private:
    std::string _format;
};

/// For a field of any type that arrives as a text holding a JSON document. It is written back as plain JSON.
class StringListConverter : public engine::JsonConverter {
public:
    void Read(const engine::JsonReader& in, engine::JsonSlot value) const override;
};

}  // namespace game

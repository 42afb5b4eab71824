#pragma once

#include <optional>
#include <string>

#include "services_sdk/core/utilities/dictionary.h"

namespace engine {
class FieldList;
}

namespace OrbiskSDK {

/// The parameters of an event for the backend: Params::New().Set("coins", 5).Set("tool", "spoon").
class Params {
public:
    /// The pairs as a JSON object, as of the last ToJson.
    std::string values;
    std::string customData;

    static Params New(ValueMap dictionary = {});

    Params& Set(const std::string& key, Value value);
    Params& Set(std::string data);

    /// Brings `values` up to date, and returns the whole record as JSON.
    std::string ToJson();
    void Fields(engine::FieldList& f);

private:
    ValueMap _keyValues;
};

using OptionalParams = std::optional<Params>;

}  // namespace OrbiskSDK

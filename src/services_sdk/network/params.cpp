/*
 * Collects an event's parameters in a map and turns them into JSON for the payload.
 */
#include "services_sdk/network/params.h"

#include "engine/data/json.h"

namespace OrbiskSDK {

Params Params::New(ValueMap dictionary) {
    Params parameters;
    parameters._keyValues = std::move(dictionary);
    return parameters;
}

Params& Params::Set(const std::string& key, Value value) {
    _keyValues[key] = std::move(value);
    return *this;
}

Params& Params::Set(std::string data) {
    customData = std::move(data);
    return *this;
}

std::string Params::ToJson() {
    // Fields writes this text and not the map, so without this step newly set pairs would be
    // missing.
    values = ToJsonObject(_keyValues);
    return engine::ToJson(*this, engine::JsonForm::Wire);
}

void Params::Fields(engine::FieldList& f) {
    f("values", values);
    f("customData", customData);
}

}  // namespace OrbiskSDK

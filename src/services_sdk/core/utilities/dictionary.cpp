#include "services_sdk/core/utilities/dictionary.h"

#include "engine/data/json.h"

namespace OrbiskSDK {

std::string ToJsonObject(const ValueMap& values) {
    engine::JsonWriter out;
    const auto write = [&out]<class T>(const T& value) {
        if constexpr (std::is_same_v<T, std::monostate>) {
            out.Null();
        } else {
            engine::WriteJson(out, value);
        }
    };
    out.BeginObject();
    for (const auto& [key, value] : values) {
        out.Key(key);
        std::visit(write, value);
    }
    out.EndObject();
    return out.Take();
}

}  // namespace OrbiskSDK

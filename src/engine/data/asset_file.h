#pragma once

#include <string>
#include <string_view>

#include "engine/data/json.h"

namespace engine {

/// The full path of a file in assets/.
std::string AssetPath(std::string_view name);

/// Throws JsonError, naming the file and the member at fault.
void ReadAssetFile(std::string_view name, JsonSlot value, JsonForm form);

/// Reads a JSON file of assets/, such as "game_settings.json", over the value's defaults.
template <class T>
void ReadAssetFileInto(std::string_view name, T& value, JsonForm form = JsonForm::Asset) {
    ReadAssetFile(name, JsonSlot::Of(value), form);
}

template <class T>
T ReadAssetFile(std::string_view name, JsonForm form = JsonForm::Asset) {
    T value = T();
    ReadAssetFileInto(name, value, form);
    return value;
}

}  // namespace engine

#pragma once

#include <string>
#include <string_view>

#include "engine/data/json.h"

namespace engine {

/// The install's settings.json, which holds passwords, keys and addresses. Each layer asks for its own keys and
/// gives their defaults. A missing key is added to the file, so that the file shows all there is to set.
/// While no data folder is open, the settings live in memory only.
class SettingsFile {
public:
    /// Throws StorageError, naming the key, when the file's value is of the wrong kind.
    template <class T>
    static T Get(std::string_view key, T value) {
        ReadOrAdd(key, JsonSlot::Of(value));
        return value;
    }

    static std::string Get(std::string_view key, const char* value) { return Get(key, std::string(value)); }

    template <class T>
    static void Set(std::string_view key, const T& value) {
        Store(key, ToJson(value, JsonForm::Asset));
    }

    static void Set(std::string_view key, const char* value) { Set(key, std::string(value)); }

    /// Made at random for a new install, and the same ever after.
    static std::string SavePassword();

private:
    friend class DataFolder;

    /// Refuses to make a new password while the saves folder holds files encrypted with another.
    static void Load(const std::string& path, const std::string& savesFolder);
    static void Unload();
    static void ReadOrAdd(std::string_view key, JsonSlot value);
    static void Store(std::string_view key, std::string json);
};

namespace detail {
/// `check` throws JsonError for a value of the wrong kind.
void DeclareSetting(std::string_view key, std::string defaultJson, void (*check)(const JsonReader&));
}  // namespace detail

/// A key of the settings file with its default. Declared at namespace scope, it is in the file from the first start:
///     const engine::Setting<std::string> kBackendUrl("backend_url", "");
template <class T>
class Setting {
public:
    Setting(std::string_view key, T defaultValue) : _key(key), _default(std::move(defaultValue)) {
        detail::DeclareSetting(_key, ToJson(_default, JsonForm::Asset), [](const JsonReader& in) {
            T value = T();
            JsonSlot::Of(value).Read(in);
        });
    }

    T Get() const { return SettingsFile::Get(_key, _default); }
    void Set(const T& value) const { SettingsFile::Set(_key, value); }

private:
    std::string _key;
    T _default;
};

}  // namespace engine

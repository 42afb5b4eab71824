/*
 * Keeps small values in one unencrypted JSON file through the same KeyedFiles that the saves use.
 * Getters go through Find, which fetches raw JSON, and Get, which converts it; setters and
 * DeleteKey go through Set.
 */
#include "engine/storage/preferences.h"

#include "engine/core/log.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/keyed_files.h"

namespace engine {
namespace {

std::string Path() { return DataFolder::Root() + "/preferences.json"; }

/// The value's JSON. A file that cannot be read is logged and counts as empty.
std::optional<RawJson> Find(std::string_view key) {
    // Outside the try, so a data folder that is not open still throws.
    KeyedFiles& store = KeyedFiles::Current();
    std::optional<RawJson> json;
    try {
        // Asking for raw JSON accepts a value of any kind, so a mismatch shows only in Get and
        // never makes the store fall back on its last good copy.
        store.Read(Path(), key, JsonSlot::Of(json), {});
    } catch (const StorageError& error) {
        Log::Error("{}. Going on without the preferences.", error.what());
    }
    return json;
}

template <class T>
T Get(std::string_view key, const T& fallback) {
    const std::optional<RawJson> json = Find(key);
    try {
        return json ? FromJson<T>(json->text) : fallback;
    } catch (const JsonError&) {
        return fallback;
    }
}

void Set(std::string_view key, std::optional<std::string> json) {
    KeyedFiles::Current().Write(Path(), key, std::move(json), {});
}

}  // namespace

// True for a value of any kind, so GetInt can still give its fallback for a key that exists.
bool Preferences::HasKey(std::string_view key) { return Find(key).has_value(); }
std::string Preferences::GetString(std::string_view key, const std::string& fallback) { return Get(key, fallback); }
int Preferences::GetInt(std::string_view key, int fallback) { return Get(key, fallback); }
float Preferences::GetFloat(std::string_view key, float fallback) { return Get(key, fallback); }

void Preferences::SetString(std::string_view key, const std::string& value) { Set(key, ToJson(value)); }
void Preferences::SetInt(std::string_view key, int value) { Set(key, ToJson(value)); }
void Preferences::SetFloat(std::string_view key, float value) { Set(key, ToJson(value)); }
void Preferences::DeleteKey(std::string_view key) { Set(key, std::nullopt); }
void Preferences::DeleteAll() { KeyedFiles::Current().Remove(Path()); }
void Preferences::Flush() { DataFolder::Flush(); }

}  // namespace engine

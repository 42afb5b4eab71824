#pragma once

#include <optional>
#include <string>

#include "engine/data/json.h"

namespace OrbiskSDK {

enum class FileType { MainFolder, OrbiskDataQueue, OrbiskId, OpenResponseCache, OfflineSession, FirstInstallTime };

/// The SDK's own files: one record of plain JSON in each. Failures to read or write are logged and go no further.
class FileUtils {
public:
    static const char* FileNames(FileType type);
    static std::string DataFolder();
    static std::string PathOf(FileType type);
    static bool HasDataFolder();
    /// Runs before the first scene, and creates the folder.
    static void OnLoad();

    static bool IsFileExists(FileType type);

    /// Nothing when the file cannot be read. Throws JsonError when its text is not a T, having first put the file
    /// aside under another name, so that the next save does not replace it.
    template <class T>
    static std::optional<T> ReadFromFile(FileType type) {
        const std::optional<std::string> text = ReadText(type);
        if (!text) return std::nullopt;
        try {
            return engine::FromJson<std::optional<T>>(*text, engine::JsonForm::Wire);
        } catch (const engine::JsonError& error) {
            KeepUnreadable(type, error.what());
            throw;
        }
    }

    /// Tells whether the file was written. If not, the old one is still whole.
    template <class T>
    static bool SaveToFile(FileType type, const T& data) {
        return WriteText(type, engine::ToJson(data, engine::JsonForm::Wire));
    }

    static void DeleteFiles();

private:
    static std::optional<std::string> ReadText(FileType type);
    static bool WriteText(FileType type, const std::string& text);
    static void KeepUnreadable(FileType type, std::string_view reason);
    /// A folder, say, in a file's place would read as no file, and fail every write of it.
    static void SetAsideWhatIsNoFile(FileType type);
};

/// Small records in the engine's preferences, under the SDK's prefix. Every failure is logged and goes no further.
class PlayerPrefUtils {
public:
    static std::string InjectKeyPrefix(const std::string& key);

    template <class T>
    static std::optional<T> LoadData(const std::string& key) {
        std::optional<T> data;
        Load(InjectKeyPrefix(key), engine::JsonSlot::Of(data));
        return data;
    }

    /// It is on disk when this returns.
    template <class T>
    static void SaveData(const std::string& key, const T& data) {
        Save(InjectKeyPrefix(key), engine::JsonSlot::Of(data));
    }

    static void DeleteData(const std::string& key);

private:
    static void Load(const std::string& fullKey, engine::JsonSlot data);
    static void Save(const std::string& fullKey, engine::JsonSlot data);
};

/// The device's secure store, of which this platform has none.
class KeychainUtils {
public:
    static void SaveValue(const std::string& key, const std::string& value);
    static std::optional<std::string> GetValue(const std::string& key);
    static bool KeyExists(const std::string& /*key*/) { return false; }
};

}  // namespace OrbiskSDK

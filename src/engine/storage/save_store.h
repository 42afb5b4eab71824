#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/data/json.h"
#include "engine/storage/files.h"

namespace engine {

enum class Encryption { None, Aes };

struct SaveSettings {
    Encryption encryption = Encryption::None;
    std::string password = {};
};

/// Keyed values in named files under the persistent-data folder, such as "Kelvo/PersistData". Main thread only.
///
/// A save only changes memory, where reads see it at once; the file follows in the background, and no crash damages
/// it. A file that cannot be read makes reads throw StorageError, and is kept under another name before a save
/// replaces it. Each file is written twice, the second time beside it as its last good copy, which a read falls back
/// on when the file cannot be read. Settings with encryption also read a plain file; settings without cannot read an
/// encrypted one.
class SaveStore {
public:
    static constexpr std::string_view kDefaultFile = "SaveFile";

    /// While one lives, saves change memory as ever, but their files wait; at the end of the outermost one, each file
    /// that changed goes to the writer as one version. So the changes that a batch makes to one file reach the disk
    /// together or not at all, whenever the writer happens to run. A flush inside a batch does not wait for them.
    class Batch {
    public:
        Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
        ~Batch();
    };

    /// What every call uses that names no settings of its own.
    static const SaveSettings& Defaults();
    static void SetDefaults(SaveSettings settings);

    static bool KeyExists(std::string_view key, std::string_view file = kDefaultFile,
                          const SaveSettings& settings = Defaults());

    /// Keeps the file's other keys.
    template <class T>
    static void Save(std::string_view key, const T& value, std::string_view file = kDefaultFile,
                     const SaveSettings& settings = Defaults()) {
        SaveJson(key, ToJson(value), file, settings);
    }

    /// The fallback when the key is absent. Members that the stored value lacks have their type's defaults.
    template <class T>
    static T Load(std::string_view key, std::string_view file, T fallback, const SaveSettings& settings = Defaults()) {
        LoadSlot(key, JsonSlot::Of(fallback), file, settings);
        return fallback;
    }

    /// Like Load, but logs a file that cannot be read and gives the fallback, so that the game can go on.
    template <class T>
    static T LoadOrDefault(std::string_view key, std::string_view file, T fallback = T()) {
        LoadSlotOrLog(key, JsonSlot::Of(fallback), file);
        return fallback;
    }

    /// Like LoadOrDefault, for the key that the file is kept for. A file that lacks it, but holds other keys than
    /// those that may come before it (the companions), is another file put in its place: it is named in the log and
    /// set aside like a damaged one. So is a last good copy of that kind, which is never read in the file's place:
    /// when the file fails too, it starts again from the fallback.
    template <class T>
    static T LoadOwnOrDefault(std::string_view key, std::string_view file, T fallback,
                              const std::vector<std::string_view>& companions = {}) {
        LoadOwnSlotOrLog(key, companions, JsonSlot::Of(fallback), file);
        return fallback;
    }

    static void DeleteKey(std::string_view key, std::string_view file = kDefaultFile,
                          const SaveSettings& settings = Defaults());

    /// The whole file, decrypted.
    static std::string LoadRawText(std::string_view file, const SaveSettings& settings = Defaults());
    static void SaveRawText(std::string text, std::string_view file, const SaveSettings& settings = Defaults());

    static bool FileExists(std::string_view file);
    static bool IsEncrypted(std::string_view file);
    static bool DirectoryExists(std::string_view folder);
    /// The names of the save files directly in a folder, sorted.
    static std::vector<std::string> ListFiles(std::string_view folder);
    /// Refuses to replace another file.
    static void RenameFile(std::string_view from, std::string_view to);
    static void DeleteFile(std::string_view file);
    /// With everything in it. An empty name stands for the whole persistent-data folder, which is left empty.
    static void DeleteDirectory(std::string_view folder);

private:
    static void SaveJson(std::string_view key, std::string json, std::string_view file, const SaveSettings& settings);
    static void LoadSlot(std::string_view key, JsonSlot value, std::string_view file, const SaveSettings& settings);
    static void LoadSlotOrLog(std::string_view key, JsonSlot value, std::string_view file);
    static void LoadOwnSlotOrLog(std::string_view key, const std::vector<std::string_view>& companions, JsonSlot value,
                                 std::string_view file);
};

}  // namespace engine

/*
 * Turns save names into full paths and passes each call on to the KeyedFiles of the open data
 * folder. It keeps no save data itself, only the default settings. The calls ending in OrLog turn
 * a StorageError into a log entry and leave the caller's value as it was, while the others let it
 * through.
 */
#include "engine/storage/save_store.h"

#include "engine/core/log.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/keyed_files.h"

namespace engine {
namespace {

SaveSettings& DefaultSettings() {
    static SaveSettings settings;
    return settings;
}

KeyedFiles& Files() { return KeyedFiles::Current(); }

std::string PathOf(std::string_view name) {
    if (name.ends_with('/')) name.remove_suffix(1);
    // An empty name, or "/" alone, stands for the whole folder, as DeleteDirectory needs.
    if (name.empty()) return DataFolder::PersistentDataPath();

    std::string path = DataFolder::PersistentDataPath() + '/';
    // The search starts at the slash before the name, so the folder's own path is not examined.
    // The slash added at the end catches a final "..": "../x" and "a/.." are refused, "a..b" is
    // not, and "a/../b" is refused although it would stay inside.
    const size_t nameStart = path.size() - 1;
    path += name;
    if ((path + '/').find("/../", nameStart) != std::string::npos) {
        throw StorageError(fmt::format("The save file \"{}\" would lie outside the data folder", name));
    }
    return path;
}

}  // namespace

SaveStore::Batch::Batch() {
    // Files throws when no folder is open, and a batch may begin before one is.
    if (DataFolder::IsOpen()) Files().Hold();
}

// A folder opened since is not held, and ignores this.
SaveStore::Batch::~Batch() {
    // The check also keeps that exception from leaving a destructor.
    if (DataFolder::IsOpen()) Files().Release();
}

const SaveSettings& SaveStore::Defaults() { return DefaultSettings(); }
void SaveStore::SetDefaults(SaveSettings settings) { DefaultSettings() = std::move(settings); }

bool SaveStore::KeyExists(std::string_view key, std::string_view file, const SaveSettings& settings) {
    return Files().Has(PathOf(file), key, settings);
}

void SaveStore::SaveJson(std::string_view key, std::string json, std::string_view file, const SaveSettings& settings) {
    Files().Write(PathOf(file), key, std::move(json), settings);
}

void SaveStore::LoadSlot(std::string_view key, JsonSlot value, std::string_view file, const SaveSettings& settings) {
    Files().Read(PathOf(file), key, value, settings);
}

void SaveStore::LoadSlotOrLog(std::string_view key, JsonSlot value, std::string_view file) {
    try {
        LoadSlot(key, value, file, Defaults());
    } catch (const StorageError& error) {
        Log::Error("{}. Going on with the defaults.", error.what());
    }
}

void SaveStore::LoadOwnSlotOrLog(std::string_view key, const std::vector<std::string_view>& companions, JsonSlot value,
                                 std::string_view file) {
    try {
        Files().ReadOwn(PathOf(file), key, companions, value, Defaults());
    } catch (const StorageError& error) {
        Log::Error("{}. Going on with the defaults.", error.what());
    }
}

void SaveStore::DeleteKey(std::string_view key, std::string_view file, const SaveSettings& settings) {
    // Asking first means that an absent key neither creates nor rewrites a file, and that an
    // unreadable file throws here instead of being set aside by Write.
    if (KeyExists(key, file, settings)) Files().Write(PathOf(file), key, std::nullopt, settings);
}

std::string SaveStore::LoadRawText(std::string_view file, const SaveSettings& settings) {
    return Files().ReadText(PathOf(file), settings);
}

void SaveStore::SaveRawText(std::string text, std::string_view file, const SaveSettings& settings) {
    Files().WriteText(PathOf(file), std::move(text), settings);
}

bool SaveStore::FileExists(std::string_view file) { return Files().Exists(PathOf(file)); }
bool SaveStore::IsEncrypted(std::string_view file) { return Files().IsEncrypted(PathOf(file)); }

bool SaveStore::DirectoryExists(std::string_view folder) {
    // A folder may exist only through a file that is still queued, so the writer has to finish
    // first.
    Files().Flush();
    return files::FolderExists(PathOf(folder));
}

std::vector<std::string> SaveStore::ListFiles(std::string_view folder) { return Files().List(PathOf(folder)); }
void SaveStore::RenameFile(std::string_view from, std::string_view to) { Files().Rename(PathOf(from), PathOf(to)); }

void SaveStore::DeleteFile(std::string_view file) {
    // A copy left alone has to go as well, or the next read would bring the deleted file back from
    // it.
    if (FileExists(file) || files::Exists(PathOf(file) + std::string(files::kLastGoodMark)))
        Files().Remove(PathOf(file));
}

void SaveStore::DeleteDirectory(std::string_view folder) {
    Files().Remove(PathOf(folder));
    // An empty name has just removed the persistent-data folder itself, so it is made again.
    files::CreateFolder(DataFolder::PersistentDataPath());
}

}  // namespace engine

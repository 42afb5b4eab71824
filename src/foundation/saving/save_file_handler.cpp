/*
 * Brings the save folder to its current form in one pass that starts at CheckMigration. LoadData
 * fills the static flags and the version, StartEncryption rewrites plain files with the password
 * if that is still to be done, and the last step renames files of an older version or records the
 * current one. The steps share state only through those statics, so their order matters, and a
 * storage error ends a step without stopping the pass.
 */
#include "foundation/saving/save_file_handler.h"

#include <charconv>

#include "engine/storage/save_store.h"
#include "engine/storage/settings_file.h"
#include "foundation/saving/idle_files.h"

namespace game {
namespace {

using engine::SaveStore;

engine::SaveSettings NoneEncryptSettings() { return {}; }
engine::SaveSettings EncryptedSettings() { return {engine::Encryption::Aes, engine::SettingsFile::SavePassword()}; }

/// A step that fails is simply over: the game must start with whatever files it has.
template <class Step>
void Attempt(Step step) {
    try {
        step();
    } catch (const engine::StorageError&) {
    }
}

void Encrypt(const std::string& path) {
    // The migration file may have been lost while the others were already encrypted.
    if (!SaveStore::FileExists(path) || SaveStore::IsEncrypted(path)) return;
    SaveStore::SaveRawText(SaveStore::LoadRawText(path, NoneEncryptSettings()), path, EncryptedSettings());
}

}  // namespace

void SaveFileHandler::CheckMigration() {
    // Comes first because FindFileVersion reads these defaults and SaveData writes with them.
    SaveStore::SetDefaults(EncryptedSettings());
    LoadData();
    if (_shouldEncryptionFiles) StartEncryption();
    _shouldMigrateCheck ? CheckFileVersions() : SaveData();
}

// The function from_chars leaves version untouched when the number does not fit an int, so that
// case gives -1 like a name without digits. "Inventory12_3" gives 12.
int SaveFileHandler::ParseVersionNumber(std::string_view input) {
    int version = -1;
    const size_t start = input.find_first_of("0123456789");
    if (start != std::string_view::npos) std::from_chars(input.data() + start, input.data() + input.size(), version);
    return version;
}

void SaveFileHandler::LoadData() {
    _fileVersion = 0;
    _shouldMigrateCheck = _shouldEncryptionFiles = false;
    // On every run after the first, this look without the password fails, which means that the work is done.
    Attempt(
        [] { _shouldEncryptionFiles = !SaveStore::KeyExists(FileEncryptionDoneKey, FilePath, NoneEncryptSettings()); });
    // A separate attempt, since the look above normally fails on later runs and must not stop this
    // one. It also needs the flag set there to choose its settings.
    Attempt(FindFileVersion);
}

void SaveFileHandler::FindFileVersion() {
    const engine::SaveSettings settings = _shouldEncryptionFiles ? NoneEncryptSettings() : SaveStore::Defaults();
    if (SaveStore::KeyExists(DataKey, FilePath, settings)) {
        _fileVersion = SaveStore::Load(DataKey, FilePath, 0, settings);
        _shouldMigrateCheck = true;
        return;
    }
    if (!SaveStore::DirectoryExists(GameSaveFolder)) return;

    for (const std::string& name : SaveStore::ListFiles(GameSaveFolder)) {
        const int version = ParseVersionNumber(name);
        // The first inventory file with another version settles it for the whole folder.
        if (name.find(IdleFiles::Inventory) == std::string::npos || version == IdleFiles::Version) continue;
        _fileVersion = version;
        _shouldMigrateCheck = true;
        return;
    }
}

void SaveFileHandler::StartEncryption() {
    Attempt([] {
        for (const std::string& name : SaveStore::ListFiles(GameSaveFolder)) {
            Attempt([&] { Encrypt(std::string(GameSaveFolder) + "/" + name); });
        }
        SaveData();
    });
}

void SaveFileHandler::CheckFileVersions() {
    if (_fileVersion <= 0) StartMigration(_fileVersion, IdleFiles::Version);
}

void SaveFileHandler::StartMigration(int from, int to) {
    Attempt([=] {
        for (const IdleFiles::Type type : engine::EnumValues<IdleFiles::Type>()) {
            const std::string oldPath = IdleFiles::GetFilePathBy(type, from);
            if (SaveStore::FileExists(oldPath)) SaveStore::RenameFile(oldPath, IdleFiles::GetFilePathBy(type, to));
        }
        // Reached only when no rename has failed, so a pass that breaks off does not record the
        // new version.
        _fileVersion = to;
        SaveData();
    });
}

void SaveFileHandler::SaveData() {
    if (!_shouldMigrateCheck) _fileVersion = IdleFiles::Version;
    Attempt([] {
        SaveStore::Save(DataKey, _fileVersion, FilePath);
        // LoadData asks only whether this key exists; the stored true or false is not read back.
        SaveStore::Save(FileEncryptionDoneKey, _shouldEncryptionFiles, FilePath);
    });
}

}  // namespace game

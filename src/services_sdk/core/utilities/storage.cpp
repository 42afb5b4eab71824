#include "services_sdk/core/utilities/storage.h"

#include <fmt/format.h>

#include <array>

#include "engine/core/log.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "services_sdk/core/utilities/orbisk_logger.h"

namespace OrbiskSDK {

using engine::Preferences;
namespace files = engine::files;

namespace {

/// In the order of FileType.
constexpr std::array kFileNames = {"Orbisk",
                                   "OrbiskDataQueue.json",
                                   "OrbiskId.json",
                                   "OpenResponseCacheFile.json",
                                   "OfflineSession.dat",
                                   "FirstInstallTime.dat"};

constexpr char kKeyPrefix[] = "com.kelvostudio.orbisk";
constexpr engine::JsonForm kPreferenceForm = engine::JsonForm::CamelCase;
constexpr char kNoKeychain[] = "No opt keychain in android platform.";

/// A damaged file is printed whatever the services' log level, as a damaged save of the game is.
void SayUnreadable(std::string_view text) { engine::Log::Warning("{} {}", OrbiskLogger::AppendPrefix({}), text); }

template <class Access>
bool TryAccess(Access access) {
    try {
        access();
        return true;
    } catch (const engine::StorageError& error) {
        OrbiskLogger::Log(error.what());
        return false;
    }
}

bool HasPreference(const std::string& fullKey) {
    if (Preferences::HasKey(fullKey)) return true;
    OrbiskLogger::LogWarning("No data found for key: " + fullKey);
    return false;
}

}  // namespace

const char* FileUtils::FileNames(FileType type) { return kFileNames.at(static_cast<size_t>(type)); }

std::string FileUtils::DataFolder() {
    if (!engine::DataFolder::IsOpen()) throw engine::StorageError("No data folder is open.");
    return engine::DataFolder::PersistentDataPath() + "/" + FileNames(FileType::MainFolder);
}

std::string FileUtils::PathOf(FileType type) {
    return type == FileType::MainFolder ? DataFolder() : DataFolder() + "/" + FileNames(type);
}

bool FileUtils::HasDataFolder() { return engine::DataFolder::IsOpen() && files::FolderExists(DataFolder()); }

void FileUtils::OnLoad() {
    TryAccess([] { files::CreateFolder(DataFolder()); });
}

bool FileUtils::IsFileExists(FileType type) {
    if (!HasDataFolder()) return false;
    SetAsideWhatIsNoFile(type);
    return files::Exists(PathOf(type));
}

void FileUtils::SetAsideWhatIsNoFile(FileType type) {
    if (!files::Exists(PathOf(type)) && files::IsTaken(PathOf(type))) KeepUnreadable(type, "it is not a file");
}

std::optional<std::string> FileUtils::ReadText(FileType type) {
    if (HasDataFolder()) SetAsideWhatIsNoFile(type);
    std::optional<std::string> text;
    TryAccess([&] { text = files::Read(PathOf(type)); });
    return text;
}

void FileUtils::KeepUnreadable(FileType type, std::string_view reason) {
    const std::string path = PathOf(type);
    std::string kept;
    try {
        kept = files::FreeNameBeside(path, files::kUnreadableMark);
        files::Rename(path, kept);
    } catch (const engine::StorageError& error) {
        return SayUnreadable(fmt::format("{} cannot be read: {}. {}", path, reason, error.what()));
    }
    SayUnreadable(fmt::format("{} cannot be read: {}. It is kept as {}.", path, reason, kept));
}

bool FileUtils::WriteText(FileType type, const std::string& text) {
    return TryAccess([&] {
        files::Write(PathOf(type), text);
        OrbiskLogger::Log("Saved file " + PathOf(type));
    });
}

void FileUtils::DeleteFiles() {
    if (!HasDataFolder()) return OrbiskLogger::LogWarning("No files were found to be deleted.");
    files::Remove(DataFolder());
}

std::string PlayerPrefUtils::InjectKeyPrefix(const std::string& key) {
    return key.starts_with(kKeyPrefix) ? key : fmt::format("{}.{}", kKeyPrefix, key);
}

void PlayerPrefUtils::Load(const std::string& fullKey, engine::JsonSlot data) {
    try {
        if (HasPreference(fullKey))
            data.Replace(engine::JsonReader::Parse(Preferences::GetString(fullKey), kPreferenceForm));
    } catch (const std::exception& exception) {
        OrbiskLogger::LogError(fmt::format("Failed to load data: {}", exception.what()));
    }
}

void PlayerPrefUtils::Save(const std::string& fullKey, engine::JsonSlot data) {
    try {
        engine::JsonWriter out(kPreferenceForm);
        data.Write(out);
        Preferences::SetString(fullKey, out.Take());
        Preferences::Flush();
    } catch (const std::exception& exception) {
        OrbiskLogger::LogError(fmt::format("Failed to save data: {}", exception.what()));
    }
}

void PlayerPrefUtils::DeleteData(const std::string& key) {
    const std::string fullKey = InjectKeyPrefix(key);
    if (!HasPreference(fullKey)) return;
    Preferences::DeleteKey(fullKey);
    Preferences::Flush();
}

void KeychainUtils::SaveValue(const std::string&, const std::string&) { OrbiskLogger::LogWarning(kNoKeychain); }

std::optional<std::string> KeychainUtils::GetValue(const std::string&) {
    OrbiskLogger::LogWarning(kNoKeychain);
    return std::nullopt;
}

}  // namespace OrbiskSDK

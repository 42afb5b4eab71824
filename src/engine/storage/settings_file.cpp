#include "engine/storage/settings_file.h"

#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <mutex>

#include "engine/core/log.h"
#include "engine/data/guid.h"
#include "engine/storage/encryption.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

constexpr const char* kPasswordKey = "save_password";
constexpr size_t kPasswordLength = 32;

using Values = OrderedMap<std::string, RawJson>;

struct Declaration {
    std::string defaultJson;
    void (*check)(const JsonReader&);
};

struct State {
    std::mutex mutex;
    std::map<std::string, Declaration> declared;
    std::string path;
    Values values;
};

// Settings are declared during static initialisation, so the state must come into being at its first use.
State& Settings() {
    static State state;
    return state;
}

[[noreturn]] void Refuse(const std::string& path, std::string_view problem) {
    throw StorageError(fmt::format("The settings file {} is not valid: {}", path, problem));
}

Values ReadValues(const std::string& path) {
    Values values;
    try {
        for (const JsonReader& member : JsonReader::Parse(files::Read(path)).Members()) {
            if (member.IsNull()) continue;
            if (member.Key() == kPasswordKey && member.AsString().empty()) continue;
            const auto declared = Settings().declared.find(member.Key());
            if (declared != Settings().declared.end()) declared->second.check(member);
            values[member.Key()] = {member.Dump()};
        }
    } catch (const JsonError& error) {
        Refuse(path, error.what());
    }
    return values;
}

/// Whether the folder holds saves made with a password, and if one is given, whether it opens none of them.
enum class SavesFound { None, OfThePassword, OfAnother };

SavesFound FindEncryptedSaves(const std::string& folder, const std::optional<std::string>& password) {
    SavesFound found = SavesFound::None;
    std::error_code error;
    for (std::filesystem::recursive_directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        try {
            if (!entry->is_regular_file(error)) continue;
            const std::string bytes = files::Read(entry->path());
            if (!encryption::IsEncrypted(bytes)) continue;
            if (!password) return SavesFound::OfAnother;
            if (encryption::Decrypt(bytes, *password)) return SavesFound::OfThePassword;
        } catch (const StorageError&) {
            if (!password) return SavesFound::OfAnother;  // What cannot even be read may well be a save.
        }
        found = SavesFound::OfAnother;
    }
    return found;
}

void WriteValues(const std::string& path, const Values& values) { files::Write(path, IndentJson(ToJson(values))); }

void WriteOrLog(const State& state) {
    if (state.path.empty()) return;
    try {
        WriteValues(state.path, state.values);
    } catch (const StorageError& error) {
        Log::Error("{}", error.what());
    }
}

}  // namespace

void detail::DeclareSetting(std::string_view key, std::string defaultJson, void (*check)(const JsonReader&)) {
    const std::lock_guard lock(Settings().mutex);
    Settings().declared[std::string(key)] = {std::move(defaultJson), check};
}

void SettingsFile::Load(const std::string& path, const std::string& savesFolder) {
    State& state = Settings();
    const std::lock_guard lock(state.mutex);

    const bool isThere = files::Exists(path);
    Values values = isThere ? ReadValues(path) : Values();
    // A new password would make every save unreadable, and so would the password of another install: the next save
    // of each would replace it. The settings that they were made with may yet come back.
    const RawJson* password = values.Find(kPasswordKey);
    const std::optional<std::string> stored =
        password ? std::optional(FromJson<std::string>(password->text)) : std::nullopt;
    if (FindEncryptedSaves(savesFolder, stored) == SavesFound::OfAnother) {
        const std::string saves = fmt::format("the saves in {} were made with", savesFolder);
        const std::string problem =
            !isThere  ? fmt::format("There is no settings file {}, but {} one", path, saves)
            : !stored ? fmt::format("The settings file {} holds no {}, but {} one", path, kPasswordKey, saves)
                      : fmt::format("The {} of the settings file {} is not the one that {}", kPasswordKey, path, saves);
        throw StorageError(
            fmt::format("{}. Put back the settings file that they were made with; to start a new game "
                        "instead, move {} away",
                        problem, savesFolder));
    }
    const size_t storedCount = values.size();
    values.TryAdd(kPasswordKey, {ToJson(NewSecret(kPasswordLength))});
    for (const auto& [key, declaration] : state.declared) values.TryAdd(key, {declaration.defaultJson});

    // A failure here must stop the start: saves made with a password that was never stored would be lost.
    if (values.size() > storedCount) WriteValues(path, values);
    chmod(path.c_str(), S_IRUSR | S_IWUSR);

    state.path = path;
    state.values = std::move(values);
}

void SettingsFile::Unload() {
    State& state = Settings();
    const std::lock_guard lock(state.mutex);
    state.path.clear();
    state.values.clear();
}

void SettingsFile::ReadOrAdd(std::string_view key, JsonSlot value) {
    State& state = Settings();
    const std::lock_guard lock(state.mutex);

    if (const RawJson* json = state.values.Find(key)) {
        try {
            return value.Read(JsonReader::Parse(json->text));
        } catch (const JsonError& error) {
            Refuse(state.path, fmt::format("{}: {}", key, error.what()));
        }
    }
    JsonWriter out(JsonForm::Asset);
    value.Write(out);
    state.values.TryAdd(std::string(key), {out.Take()});
    WriteOrLog(state);
}

void SettingsFile::Store(std::string_view key, std::string json) {
    State& state = Settings();
    const std::lock_guard lock(state.mutex);
    state.values[std::string(key)] = {std::move(json)};
    WriteOrLog(state);
}

std::string SettingsFile::SavePassword() { return Get(kPasswordKey, NewSecret(kPasswordLength)); }

}  // namespace engine

/*
 * Keeps the process's one open data folder in `current`, together with its lock and its keyed
 * files. Open builds the folder aside and publishes it only after the lock is held and the
 * settings are loaded, and until then CurrentFolder throws. Closing runs the other way: the files
 * go first, then the lock, then the settings.
 */
#include "engine/storage/data_folder.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>

#include "engine/storage/keyed_files.h"
#include "engine/storage/settings_file.h"

namespace engine {
namespace {

/// Keeps other processes out of a folder. The system lets go of it when the process ends, however that happens.
class FolderLock {
public:
    // O_CLOEXEC matters here: a program started from this process would otherwise inherit the
    // handle and hold the lock after the game has ended.
    explicit FolderLock(const std::string& folder) : _handle(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        // LOCK_NB makes a held lock fail at once instead of waiting for the other process.
        if (_handle >= 0 && flock(_handle, LOCK_EX | LOCK_NB) == 0) return;

        // Saved first because close may change errno. The handle is closed by hand, since no
        // destructor runs when a constructor throws.
        const int error = errno;
        if (_handle >= 0) close(_handle);
        if (error == EWOULDBLOCK) throw StorageError(fmt::format("Another copy of the game is using {}", folder));
        throw StorageError(fmt::format("Could not lock {}: {}", folder, std::strerror(error)));
    }
    // A copy would close the same handle twice.
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock() { close(_handle); }

private:
    int _handle;
};

struct OpenFolder {
    explicit OpenFolder(const std::string& path) : root(path), lock(path) {}

    std::string root;
    FolderLock lock;
    KeyedFiles files;  // After the lock, so that the last writes still happen under it.
};

std::unique_ptr<OpenFolder> current;

OpenFolder& CurrentFolder() {
    if (!current) throw StorageError("No data folder is open; call DataFolder::Open first");
    return *current;
}

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

KeyedFiles& KeyedFiles::Current() { return CurrentFolder().files; }

std::string DataFolder::DefaultRoot() {
    // A relative value is passed over like an unset one, and HOME decides.
    if (const std::string data = Environment("XDG_DATA_HOME"); data.starts_with('/')) return data + "/tarnwick";
    const std::string home = Environment("HOME");
    if (home.empty()) throw StorageError("There is no home folder for the game's data; name one with --data-dir");
    return home + "/.local/share/tarnwick";
}

std::string DataFolder::CreateTemporary() {
    std::string path = std::filesystem::temp_directory_path() / "tarnwick-XXXXXX";
    // mkdtemp replaces the X's inside `path` itself, which then holds the real name.
    if (!mkdtemp(path.data())) throw StorageError(fmt::format("Could not create {}: {}", path, std::strerror(errno)));
    return path;
}

void DataFolder::Open(const std::string& root) {
    files::CreateFolder(root);
    // canonical needs an existing folder, hence the creation before it.
    const std::string path = std::filesystem::canonical(root);
    // Must come before the new lock: flock also refuses a second handle of the same process, so
    // opening the current folder again would fail.
    Close();
    auto folder = std::make_unique<OpenFolder>(path);
    SettingsFile::Load(path + "/settings.json", path + "/data");
    files::CreateFolder(path + "/data");
    current = std::move(folder);
}

void DataFolder::Close() {
    current.reset();
    SettingsFile::Unload();
}

void DataFolder::Flush() {
    if (current) current->files.Flush();
}

bool DataFolder::IsOpen() { return current != nullptr; }
const std::string& DataFolder::Root() { return CurrentFolder().root; }
std::string DataFolder::PersistentDataPath() { return Root() + "/data"; }

}  // namespace engine

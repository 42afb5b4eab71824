/*
 * Wraps the file system so that saves survive a crash and failures arrive as StorageError. Write
 * fills a temporary file, syncs it and renames it over the target, so the target holds either the
 * old content or the new, not a part. The questions, such as Exists and IsNewer, answer false on
 * an error instead of throwing.
 */
#include "engine/storage/files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace engine::files {
namespace {

namespace fs = std::filesystem;

// It is added to the full path, so the temporary file lies in the target's folder, and the rename
// stays within one file system.
constexpr std::string_view kTemporarySuffix = ".writing";

[[noreturn]] void Fail(std::string_view action, const std::string& path, std::error_code error) {
    throw StorageError(fmt::format("Could not {} {}: {}", action, path, error.message()));
}

[[noreturn]] void FailWithErrno(std::string_view action, const std::string& path) {
    Fail(action, path, {errno, std::generic_category()});
}

class OpenFile {
public:
    // Mode 0600 lets only the owner read and write a file created here.
    OpenFile(const std::string& path, int flags) : _path(path), _handle(open(path.c_str(), flags | O_CLOEXEC, 0600)) {
        if (_handle < 0) FailWithErrno("open", _path);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { close(_handle); }

    std::string ReadAll() const {
        std::string content;
        char block[16384];
        // A count of zero is the end of the file. The macro repeats a call that a signal
        // interrupted.
        while (const ssize_t count = TEMP_FAILURE_RETRY(read(_handle, block, sizeof block))) {
            if (count < 0) FailWithErrno("read", _path);
            content.append(block, static_cast<size_t>(count));
        }
        return content;
    }

    void WriteAll(std::string_view content) const {
        while (!content.empty()) {
            const ssize_t count = TEMP_FAILURE_RETRY(write(_handle, content.data(), content.size()));
            if (count < 0) FailWithErrno("write", _path);
            // write may take less than it was offered: if 4096 of 10000 bytes went out, the next
            // round offers the other 5904.
            content.remove_prefix(static_cast<size_t>(count));
        }
    }

    void Sync() const {
        if (fsync(_handle) != 0) FailWithErrno("sync", _path);
    }

private:
    std::string _path;
    int _handle;
};

/// A new or changed name only outlasts a power cut once its folder is synced.
void SyncFolderOf(const std::string& path) {
    // Made absolute first, because a bare file name has an empty parent path.
    OpenFile(fs::absolute(path).parent_path(), O_RDONLY | O_DIRECTORY).Sync();
}

}  // namespace

bool Exists(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

bool IsTaken(const std::string& path) {
    std::error_code error;
    // symlink_status does not follow links, so a link to nothing still counts as taken, though
    // Exists denies it.
    return fs::exists(fs::symlink_status(path, error));
}

bool IsNewer(const std::string& path, const std::string& than) {
    std::error_code error, otherError;
    const fs::file_time_type time = fs::last_write_time(path, error), other = fs::last_write_time(than, otherError);
    // Equal times are not newer, and a file that is missing on either side gives false.
    return !error && !otherError && time > other;
}

bool FolderExists(const std::string& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

std::string Read(const std::string& path) { return OpenFile(path, O_RDONLY).ReadAll(); }

void Write(const std::string& path, std::string_view content) {
    const std::string temporary = path + std::string(kTemporarySuffix);
    try {
        // O_TRUNC clears what an interrupted write may have left under this name.
        const OpenFile file(temporary, O_WRONLY | O_CREAT | O_TRUNC);
        file.WriteAll(content);
        // Synced before the rename, or a power cut could leave the new name on content that never
        // reached the disk.
        file.Sync();
        Rename(temporary, path);
    } catch (const StorageError&) {
        unlink(temporary.c_str());
        throw;
    }
}

void Rename(const std::string& from, const std::string& to) {
    // An existing file at `to` is replaced in a single step.
    if (rename(from.c_str(), to.c_str()) != 0) FailWithErrno("rename", from);
    SyncFolderOf(to);
}

void Remove(const std::string& path) {
    std::error_code error;
    // Takes a folder with all its content. A path that does not exist is no error.
    fs::remove_all(path, error);
    if (error) Fail("remove", path, error);
}

void CreateFolder(const std::string& path) {
    std::error_code error;
    const bool isNew = fs::create_directories(path, error);
    if (error) Fail("create", path, error);
    // A folder that was already there needs no sync.
    if (isNew) SyncFolderOf(path);
}

std::string FreeNameBeside(const std::string& path, std::string_view mark) {
    std::error_code error;
    std::string name;
    // The empty name forces the first round. For "a" and the mark "-old" it tries "a-old1", then
    // "a-old2".
    for (int number = 1; name.empty() || fs::exists(name, error); ++number)
        name = fmt::format("{}{}{}", path, mark, number);
    return name;
}

std::vector<std::string> List(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    // An error ends the loop and is thrown below, so a caller does not mistake a partial list for
    // a full one.
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        std::string name = entry->path().filename();
        if (Exists(entry->path()) && !name.ends_with(kTemporarySuffix)) names.push_back(std::move(name));
    }
    if (error) Fail("list", folder, error);
    // The system returns entries in no particular order.
    std::ranges::sort(names);
    return names;
}

}  // namespace engine::files

#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A file could not be read, written or understood. The message names it.
class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Plain files by full path. Every call blocks until it is done, and throws StorageError when it fails.
namespace files {

/// Marks a file that could not be read and was kept, as in "PersistData.unreadable-1".
inline constexpr std::string_view kUnreadableMark = ".unreadable-";
/// Marks the copy of a save's last version that is kept beside it, as in "PersistData.last-good".
inline constexpr std::string_view kLastGoodMark = ".last-good";

bool Exists(const std::string& path);
/// Whether anything at all, a folder for one, has the name.
bool IsTaken(const std::string& path);
/// Whether the file was last changed after the other. False when either cannot be asked.
bool IsNewer(const std::string& path, const std::string& than);
bool FolderExists(const std::string& path);
std::string Read(const std::string& path);

/// Replaces the file in one step, so that a crash or a full disk leaves the old content whole.
/// Only the user can read the file. Its folder must exist.
void Write(const std::string& path, std::string_view content);

/// Replaces a file of the new name.
void Rename(const std::string& from, const std::string& to);
/// A file, or a folder with everything in it. What does not exist is ignored.
void Remove(const std::string& path);
/// With its missing parents.
void CreateFolder(const std::string& path);
/// The path, with the mark and the lowest number that no file beside it has yet.
std::string FreeNameBeside(const std::string& path, std::string_view mark);
/// The names of the files directly in a folder, sorted, without the leftovers of interrupted writes.
std::vector<std::string> List(const std::string& folder);

}  // namespace files
}  // namespace engine

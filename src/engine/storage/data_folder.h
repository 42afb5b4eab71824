#pragma once

#include <string>

namespace engine {

/// The folder of one install: the settings file, the preferences, and "data/" with the saves.
/// One process at a time may use it.
class DataFolder {
public:
    /// $XDG_DATA_HOME/tarnwick.
    static std::string DefaultRoot();
    /// Makes a new, empty folder in the system's place for temporary files.
    static std::string CreateTemporary();

    /// Creates and locks the folder and reads its settings. Throws StorageError when another process holds the
    /// folder or the settings do not parse.
    static void Open(const std::string& root);
    /// Writes what is pending and lets go of the folder.
    static void Close();
    /// Returns once every pending save is on disk, or has failed and been logged.
    static void Flush();

    static bool IsOpen();
    static const std::string& Root();
    /// Where the game keeps its files: "data" in the root.
    static std::string PersistentDataPath();
};

}  // namespace engine

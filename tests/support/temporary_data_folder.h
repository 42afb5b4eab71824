#pragma once

#include <string>

namespace support {

/// Opens a new data folder, and deletes it with everything in it at the end.
class TemporaryDataFolder {
public:
    TemporaryDataFolder();
    TemporaryDataFolder(const TemporaryDataFolder&) = delete;
    TemporaryDataFolder& operator=(const TemporaryDataFolder&) = delete;
    ~TemporaryDataFolder();

    const std::string& Root() const { return _root; }
    /// The full path of a save file, such as "Kelvo/PersistData".
    std::string SavePath(const std::string& file) const { return _root + "/data/" + file; }

    /// Writes what is pending and forgets all that was read, as a restart does.
    void Reopen();

private:
    std::string _root;
};

}  // namespace support

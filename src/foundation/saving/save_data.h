#pragma once

#include <string>

namespace game {

/// A component that saves one value under its key, in the file that GameSettings::AppendFilePath gives for that key.
class ISaveData {
public:
    virtual ~ISaveData() = default;

    virtual std::string DataKey() const = 0;
    virtual void SaveData() = 0;
    /// Keeps the built-in default when nothing is stored.
    virtual void LoadData() = 0;
};

/// A component whose record takes values from the remote configuration.
class ISaveRemoteData {
public:
    virtual ~ISaveRemoteData() = default;

    virtual void LoadRemoteConfig() = 0;
};

}  // namespace game

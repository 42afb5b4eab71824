#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Small values by key, in one plain file of the data folder. Like saves, they reach the disk in the background.
/// A value that is absent or of another kind reads as the fallback.
class Preferences {
public:
    static bool HasKey(std::string_view key);
    static std::string GetString(std::string_view key, const std::string& fallback = {});
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);

    static void SetString(std::string_view key, const std::string& value);
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    /// Returns once the changes are on disk.
    static void Flush();
};

}  // namespace engine

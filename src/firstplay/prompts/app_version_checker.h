#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/data/ordered_map.h"
#include "firstplay/prompts/app_version_data.h"

namespace game {

/// Dotted version texts as lists of numbers.
class AppVersionUtils {
public:
    /// Parts that are not numbers are left out: "1.4.x" is 1.4.
    static std::vector<int> ToVersionIntegerList(std::string_view text);
    /// Versions of different lengths never compare: "1.5" is not newer than "1.4.2".
    static bool IsGreater(const std::vector<int>& list, const std::vector<int>& target);
    static std::string ToVersion(const std::vector<int>& list);
    static bool CanUpgrade(int current, int target) { return current < target; }
};

/// The announced version that matters most to this install.
struct AppVersionCheck {
    std::string version;
    AppUpdateType type = AppUpdateType::None;
};

/// Compares the announced versions with the installed one.
class AppVersionChecker {
public:
    using UpdateMap = engine::OrderedMap<std::string, AppUpdateType>;

    /// The announced versions newer than the installed one, in the announcement's order.
    static UpdateMap GetAvailableUpdates(const UpdateMap& map, std::string_view installedVersion);
    static UpdateMap GetAvailableUpdates(const UpdateMap& map);
    /// Of the newer versions, the one with the strongest update type, the first of equals. With none, the installed
    /// version and None.
    static AppVersionCheck CheckVersion(const UpdateMap& map, std::string_view installedVersion);
    static AppVersionCheck CheckVersion(const UpdateMap& map);
};

}  // namespace game

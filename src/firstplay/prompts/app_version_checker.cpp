/*
 * Turns dotted version texts into number lists, keeps the announced versions that are newer than
 * the installed one and picks the one with the strongest update type. CheckVersion filters through
 * GetAvailableUpdates, which in turn relies on the parsing and on IsGreater. The overloads without
 * a version take the installed one from the platform.
 */
#include "firstplay/prompts/app_version_checker.h"

#include <charconv>

#include "platform/device/device.h"

namespace game {

std::vector<int> AppVersionUtils::ToVersionIntegerList(std::string_view text) {
    std::vector<int> list;
    size_t begin = 0;
    // The last part sets begin to text.size() + 1, which ends the loop. An empty text runs through
    // once, with an empty part that is left out.
    while (begin <= text.size()) {
        size_t end = text.find('.', begin);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view part = text.substr(begin, end - begin);
        int number = 0;
        const auto [rest, error] = std::from_chars(part.data(), part.data() + part.size(), number);
        // The whole part must be a number: "4b" stops at the b and is dropped, and so is a number
        // too large for an int.
        if (!part.empty() && error == std::errc() && rest == part.data() + part.size()) list.push_back(number);
        begin = end + 1;
    }
    return list;
}

bool AppVersionUtils::IsGreater(const std::vector<int>& list, const std::vector<int>& target) {
    if (list.empty() || target.empty() || list.size() != target.size()) return false;
    for (size_t i = 0; i < list.size(); ++i) {
        // The first difference decides. For 1.10.0 against 1.9.5 that is 10 against 9, so the
        // answer is true, although 1.10.0 sorts first as text.
        if (list[i] != target[i]) return CanUpgrade(target[i], list[i]);
    }
    return false;
}

std::string AppVersionUtils::ToVersion(const std::vector<int>& list) {
    std::string text;
    for (const int number : list) text += (text.empty() ? "" : ".") + std::to_string(number);
    return text;
}

AppVersionChecker::UpdateMap AppVersionChecker::GetAvailableUpdates(const UpdateMap& map,
                                                                    std::string_view installedVersion) {
    const std::vector<int> installed = AppVersionUtils::ToVersionIntegerList(installedVersion);
    UpdateMap updates;
    for (const auto& [version, type] : map) {
        if (AppVersionUtils::IsGreater(AppVersionUtils::ToVersionIntegerList(version), installed))
            updates[version] = type;
    }
    return updates;
}

AppVersionChecker::UpdateMap AppVersionChecker::GetAvailableUpdates(const UpdateMap& map) {
    return GetAvailableUpdates(map, platform::Application::Version());
}

AppVersionCheck AppVersionChecker::CheckVersion(const UpdateMap& map, std::string_view installedVersion) {
    const UpdateMap updates = GetAvailableUpdates(map, installedVersion);
    if (updates.empty()) return {std::string(installedVersion), AppUpdateType::None};
    AppVersionCheck strongest{updates.begin()->first, updates.begin()->second};
    for (const auto& [version, type] : updates) {
        // Relies on the enum's order from None up to Hard. With 1.5.0 soft, 1.6.0 hard and 1.7.0
        // hard, all newer, the result is 1.6.0.
        if (type > strongest.type) strongest = {version, type};
    }
    return strongest;
}

AppVersionCheck AppVersionChecker::CheckVersion(const UpdateMap& map) {
    return CheckVersion(map, platform::Application::Version());
}

}  // namespace game

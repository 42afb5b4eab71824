/*
 * Turns dotted version text into lists of integers and compares them from the left, so the first
 * piece that differs decides. Unreadable and absent pieces both count as 0, so odd text still gets
 * a result instead of an error.
 */
#include "services_sdk/core/utilities/version_check_utils.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/device/device.h"
#include "services_sdk/core/utilities/extensions.h"
#include "services_sdk/core/utilities/utils.h"

namespace OrbiskSDK {

VersionComparisonResult VersionCheckUtils::CompareVersions(std::string_view aVersion, std::string_view bVersion) {
    // Without this test an empty version would be compared as zeros and rank below 1.0.
    if (aVersion.empty() || bVersion.empty()) return VersionComparisonResult::Equal;
    const std::vector<int> a = ParseVersionStringToSemantics(aVersion);
    const std::vector<int> b = ParseVersionStringToSemantics(bVersion);
    // Runs to the longer list, padding the shorter with zeros: 1.2 equals 1.2.0 but is Lesser than
    // 1.2.1. Pieces compare as numbers, so 1.10 is Greater than 1.9.
    for (size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        if (GetVersionPiece(a, i) < GetVersionPiece(b, i)) return VersionComparisonResult::Lesser;
        if (GetVersionPiece(a, i) > GetVersionPiece(b, i)) return VersionComparisonResult::Greater;
    }
    return VersionComparisonResult::Equal;
}

std::vector<int> VersionCheckUtils::ParseVersionStringToSemantics(std::string_view version) {
    std::vector<int> pieces;
    for (const std::string& piece : StringExtensions::Split(version, '.')) {
        pieces.push_back(Utils::ParseInt(piece).value_or(0));
    }
    return pieces;
}

int VersionCheckUtils::GetVersionPiece(const std::vector<int>& pieces, size_t index) {
    return index < pieces.size() ? pieces[index] : 0;
}

std::string VersionCheckUtils::EngineVersion() {
    return fmt::format("{} {}", platform::Application::kEngineName, platform::Application::kEngineVersion);
}

}  // namespace OrbiskSDK

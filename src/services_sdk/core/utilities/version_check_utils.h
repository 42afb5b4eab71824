#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace OrbiskSDK {

enum class VersionComparisonResult { Lesser = -1, Equal = 0, Greater = 1 };

/// Compares dotted versions piece by piece.
class VersionCheckUtils {
public:
    /// How a stands to b. An empty version is equal to any other.
    static VersionComparisonResult CompareVersions(std::string_view aVersion, std::string_view bVersion);
    /// A piece that is not a number counts as 0.
    static std::vector<int> ParseVersionStringToSemantics(std::string_view version);
    static int GetVersionPiece(const std::vector<int>& pieces, size_t index);
    static std::string EngineVersion();
    /// Nothing needs preparing on this platform.
    static void PrepareVersions() {}
};

}  // namespace OrbiskSDK

#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/math.h"

namespace engine {

/// The agent type that surfaces and agents have unless they are given another. Its id is 0.
inline constexpr const char* kDefaultAgentType = "Walker";
inline constexpr int kNoAgentType = -1;

/// The two areas that always exist. The second is no ground at all.
inline constexpr const char* kWalkableArea = "Walkable";
inline constexpr const char* kNotWalkableArea = "NotWalkable";
inline constexpr uint32_t kAllAreas = ~0u;

/// Which meshes, and which ground on them, a query may use.
struct NavFilter {
    int agentType = 0;
    uint32_t areaMask = kAllAreas;
};

enum class NavPathStatus {
    Complete,
    /// It ends as near to the goal as one can get.
    Partial,
    /// The start is not on a mesh. There are no corners.
    Invalid,
};

struct NavPath {
    NavPathStatus status = NavPathStatus::Invalid;
    /// From the start to the end, both included, on the ground.
    std::vector<Vector3> corners;

    bool IsFound() const { return status != NavPathStatus::Invalid; }
    float Length() const;
};

/// Questions about the meshes of all enabled NavSurfaces. They see obstacles switched earlier in the frame.
class Navigation {
public:
    /// The id of an agent type that a surface or agent has named; else kNoAgentType, which matches no mesh.
    static int FindAgentType(std::string_view name);
    /// The mask of one area. An area exists from the first use of its name; there is room for 16.
    static uint32_t AreaMask(std::string_view name);

    /// The nearest point on a mesh, if there is one within the radius.
    static std::optional<Vector3> SamplePosition(Vector3 position, float radius, NavFilter filter = {});
    static NavPath CalculatePath(Vector3 from, Vector3 to, NavFilter filter = {});
};

}  // namespace engine

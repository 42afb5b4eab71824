#pragma once

#include <vector>

#include "engine/world/component.h"

namespace engine {

/// A smooth track through waypoints in the world, which may move while a cart rides it.
class DollyPath : public Component {
public:
    struct Waypoint {
        Vector3 position = kZero;
        float roll = 0.0f;  ///< Degrees.
    };

    // Authored.
    std::vector<Waypoint> waypoints;

    /// Call it after moving waypoints, so that distances are measured anew.
    void InvalidateDistanceCache() { _distances.clear(); }
    float Length() const;

    /// Places along the path count waypoints: 1.5 is between the second and the third. They stop at the ends.
    float PlaceAtDistance(float distance) const;
    Vector3 PositionAt(float place) const;
    /// Looks along the path.
    Quaternion RotationAt(float place) const;

private:
    Waypoint WaypointAt(float place) const;
    Vector3 Tangent(int index) const;
    const std::vector<float>& Distances() const;

    mutable std::vector<float> _distances;  // To evenly spaced places.
};

/// Carries its object along a dolly path.
class DollyCart : public Component {
public:
    enum class Units { Waypoints, Distance, Normalized };

    // Authored.
    Ref<DollyPath> path;
    Units units = Units::Distance;
    float position = 0.0f;

private:
    void OnAfterFrame() override;
};

}  // namespace engine

#pragma once

#include <string>
#include <vector>

#include "engine/world/component.h"

namespace engine {

class SplineFollower;

/// A control point of a Spline. Moving its transform reshapes the spline at once.
class SplinePoint : public Component {
public:
    /// A follower got here. Raised before the follower's own event.
    Event<SplineFollower&> onReached;
};

enum class SplineShape { Smooth, Straight };

/// A path through control points. Distances are world units along it, from the first point.
class Spline : public Component {
public:
    std::vector<Ref<SplinePoint>> points;
    SplineShape shape = SplineShape::Smooth;
    /// The path leads from the last point back to the first.
    bool closed = false;

    /// Appends a control point on a new child object.
    SplinePoint& AddPoint(Vector3 localPosition, std::string name = "Point");

    float Length() const;
    /// Distances beyond the ends are clamped.
    Vector3 PositionAt(float distance) const;
    /// The forward direction, of length 1; zero when the path has no length.
    Vector3 TangentAt(float distance) const;
    /// The distance at which the path comes nearest to a position.
    float NearestDistance(Vector3 position) const;

    /// The control points in the order they are passed: a closed path ends with its first point again.
    int KnotCount() const;
    Ref<SplinePoint> Knot(int index) const { return points[index % points.size()]; }
    float KnotDistance(int index) const;

private:
    struct Sample {
        Vector3 position;
        float distance;
    };

    /// The path as short straight pieces, made again whenever a control point has moved.
    const std::vector<Sample>& Samples() const;
    bool TakeChanges() const;
    Vector3 Control(int index) const;
    int SamplesPerSpan() const { return shape == SplineShape::Smooth ? 24 : 1; }

    mutable std::vector<Vector3> _controls;
    mutable std::vector<Sample> _samples;
};

}  // namespace engine

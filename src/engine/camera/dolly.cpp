/*
 * Lays a smooth curve through waypoints and moves carts along it. A place counts waypoints, and
 * WaypointAt turns it into a position and a roll. Distances samples the curve into a table of
 * running lengths, which PlaceAtDistance searches to turn a length into a place, so that equal
 * distances look like equal steps however far apart the waypoints are. The table is cached, while
 * positions are computed from the waypoints on each call.
 */
#include "engine/camera/dolly.h"

#include <algorithm>
#include <glm/gtx/spline.hpp>
#include <utility>

#include "engine/world/transform.h"

namespace engine {
namespace {

constexpr int kSamplesPerSegment = 24;

}  // namespace

float DollyPath::Length() const { return Distances().back(); }

float DollyPath::PlaceAtDistance(float distance) const {
    const std::vector<float>& distances = Distances();
    if (distance <= 0.0f) return 0.0f;
    // The table starts at 0 and the distance is above 0, so there is always an entry before the
    // one found.
    const auto next = std::ranges::lower_bound(distances, distance);
    const float before = static_cast<float>(next - distances.begin() - 1);
    // Past the end, the last entry is used: three waypoints make 49 entries, so before is 48 and
    // the place is 48 / 24 = 2, the last waypoint.
    return (next == distances.end() ? before : before + InverseLerp(next[-1], *next, distance)) / kSamplesPerSegment;
}

Vector3 DollyPath::PositionAt(float place) const { return WaypointAt(place).position; }

Quaternion DollyPath::RotationAt(float place) const {
    constexpr float kStep = 0.01f;
    // The direction comes from two points close by on either side. At an end, one of them is held
    // at the end itself, so the difference is taken from one side. The roll is applied last, about
    // the line of sight.
    return LookRotation(PositionAt(place + kStep) - PositionAt(place - kStep)) * Euler(0, 0, WaypointAt(place).roll);
}

DollyPath::Waypoint DollyPath::WaypointAt(float place) const {
    if (waypoints.empty()) return {GetTransform().Position()};
    if (place <= 0.0f) return waypoints.front();
    const int i = FloorToInt(place);
    // This also catches a path with a single waypoint, so Tangent is only asked when there are at
    // least two and never divides by 0.
    if (i >= std::ssize(waypoints) - 1) return waypoints.back();

    const Waypoint& from = waypoints[i];
    const Waypoint& to = waypoints[i + 1];
    const float t = place - static_cast<float>(i);
    return {glm::hermite(from.position, Tangent(i), to.position, Tangent(i + 1), t), Lerp(from.roll, to.roll, t)};
}

Vector3 DollyPath::Tangent(int index) const {
    const int before = std::max(index - 1, 0);
    const int after = std::min(index + 1, static_cast<int>(waypoints.size()) - 1);
    // Half the way between the two neighbours, or the whole way to the only one at an end.
    // Segments that meet share this tangent, so the curve has no kink there.
    return (waypoints[after].position - waypoints[before].position) / static_cast<float>(after - before);
}

const std::vector<float>& DollyPath::Distances() const {
    const int samples = std::max(static_cast<int>(waypoints.size()) - 1, 0) * kSamplesPerSegment;
    // An emptied table never has this size, and adding or removing waypoints changes it. Merely
    // moving one doesn't, so the old lengths stay until the cache is invalidated.
    if (std::ssize(_distances) == samples + 1) return _distances;

    _distances.assign(1, 0.0f);
    Vector3 previous = PositionAt(0.0f);
    for (int i = 1; i <= samples; ++i) {
        const Vector3 point = PositionAt(static_cast<float>(i) / kSamplesPerSegment);
        _distances.push_back(_distances.back() + Distance(std::exchange(previous, point), point));
    }
    return _distances;
}

void DollyCart::OnAfterFrame() {
    if (!path) return;
    // With Units::Waypoints the position already is a place and is used as it stands.
    float place = position;
    if (units == Units::Distance) place = path->PlaceAtDistance(position);
    if (units == Units::Normalized) place = path->PlaceAtDistance(position * path->Length());
    GetTransform().SetPositionAndRotation(path->PositionAt(place), path->RotationAt(place));
}

}  // namespace engine

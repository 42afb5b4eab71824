/*
 * Wraps authored transforms in SpawnPoint records and finds the nearest one still empty. OnStart
 * builds the lists, GetPoints hands out pointers into them, and GetClosestAvailablePointFor picks
 * from such pointers. Choosing a point does not reserve it.
 */
#include "foundation/utilities/spawner.h"

#include <limits>

#include "engine/engine.h"

namespace game {
namespace {

std::vector<SpawnPoint> PointsAt(const std::vector<engine::Ref<engine::Transform>>& transforms) {
    std::vector<SpawnPoint> points;
    for (const auto& transform : transforms) points.push_back({transform});
    return points;
}

}  // namespace

void Spawner::OnStart() {
    _points.try_emplace(SpawnPlace::Place1, PointsAt(place1SpawnPoints));
    _points.try_emplace(SpawnPlace::Place2, PointsAt(place2SpawnPoints));
}

std::vector<SpawnPoint*> Spawner::GetPoints(SpawnPlace place) {
    std::vector<SpawnPoint*> points;
    // at throws before OnStart has filled the map. The reference matters: the pointers must lead
    // to the stored points, not to copies.
    for (SpawnPoint& point : _points.at(place)) {
        if (point.transform->GetObject().ActiveSelf()) points.push_back(&point);
    }
    return points;
}

SpawnPoint* Spawner::GetClosestAvailablePointFor(const engine::Transform& target,
                                                 const std::vector<SpawnPoint*>& inPoints) {
    SpawnPoint* closest = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (SpawnPoint* point : inPoints) {
        const float distance = engine::SqrDistance(point->transform->Position(), target.Position());
        // Squared distances rank the same as real ones (9 before 25 for 3 and 5), and a tie keeps
        // the earlier point.
        if (!point->IsEmpty || distance >= best) continue;
        best = distance;
        closest = point;
    }
    return closest;
}

}  // namespace game

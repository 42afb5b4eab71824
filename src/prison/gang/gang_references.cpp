/*
 * Chooses where a follower stands beside the player. A level holds references that are handed out
 * alternately, each with a list of points, and a point counts only if it has navigable ground
 * close by and no room part around it. Warping uses the first point without that room check.
 */
#include "prison/gang/gang_references.h"

#include "engine/engine.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "foundation/levels/level_references.h"
#include "prison/gang/gang_manager.h"
#include "prison/rooms/room_part.h"

namespace game {
namespace {

constexpr float kMeshSearchRadius = 1;

// Looks at the collider's own object and its direct parent; a RoomPart higher up is not found.
bool IsRoomPart(const engine::Ref<engine::Collider>& collider) {
    const auto parent = collider->GetObject().Parent();
    return collider->GetComponent<RoomPart>() || (parent && parent->GetComponent<RoomPart>());
}

std::optional<engine::Vector3> GroundNear(const engine::NavAgent& agent, engine::Vector3 position) {
    return engine::Navigation::SamplePosition(position, kMeshSearchRadius, agent.Filter());
}

}  // namespace

engine::Vector3 GangMovePoints::FirstPointPosition() const { return transforms.at(0)->Position(); }

engine::Ref<engine::Transform> GangMovePoints::GetMovePoint(const engine::NavAgent& agent) {
    const auto point =
        std::ranges::find_if(transforms, [&](const auto& each) { return IsPointReachable(agent, each->Position()); });
    return point == transforms.end() ? nullptr : *point;
}

// Tests the place alone: no route from the agent to it is computed.
bool GangMovePoints::IsPointReachable(const engine::NavAgent& agent, engine::Vector3 position) {
    return GroundNear(agent, position) && !SphereCastAndIsRoomPartHit(position);
}

bool GangMovePoints::SphereCastAndIsRoomPartHit(engine::Vector3 origin) {
    const int count = engine::physics::OverlapSphere(origin, sphereCastRadius, _hits, layerMask);
    // The buffer is reused between queries, so only its first count entries belong to this one.
    // With 3 hits, entries 3 to 9 are ignored.
    return std::any_of(_hits.begin(), _hits.begin() + count, IsRoomPart);
}

// Not a plain getter: each call uses up a turn. The checked access throws if the index has no
// authored reference.
engine::Ref<GangReference> GangLevelReferenceManager::GetReference() const {
    return refs.at(GangManager::Instance()->GetIndex());
}

void WarpHelper::WarpToPlayerPoint(engine::NavAgent& agent) {
    const engine::Vector3 point = GangLevelReferenceManager::Instance()->GetReference()->points->FirstPointPosition();
    agent.GetTransform().SetRotation(LevelReferences::Instance()->playerTransform->Rotation());
    // Without ground within the search radius, the authored point itself is used.
    agent.Warp(GroundNear(agent, point).value_or(point));
}

}  // namespace game

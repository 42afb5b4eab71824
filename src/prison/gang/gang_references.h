#pragma once

#include <array>
#include <vector>

#include "engine/world/layers.h"
#include "foundation/core/singleton.h"

namespace engine {
class NavAgent;
}

namespace game {

/// The places beside the player where one follower may walk.
class GangMovePoints : public engine::Component {
public:
    // Authored.
    /// In order of preference.
    std::vector<engine::Ref<engine::Transform>> transforms;
    engine::LayerMask layerMask;
    /// How far a point must be from any cell.
    float sphereCastRadius = 2;

    engine::Vector3 FirstPointPosition() const;
    /// The first reachable point, if any.
    engine::Ref<engine::Transform> GetMovePoint(const engine::NavAgent& agent);
    bool IsPointReachable(const engine::NavAgent& agent, engine::Vector3 position);
    bool SphereCastAndIsRoomPartHit(engine::Vector3 origin);

private:
    std::array<engine::Ref<engine::Collider>, 10> _hits;
};

/// What one follower is given.
class GangReference : public engine::Component {
public:
    // Authored.
    engine::Ref<GangMovePoints> points;
};

/// Marks what belongs to one member alone.
class GangMemberPersonalReference : public engine::Component {};

/// Hands out the level's two references in turn.
class GangLevelReferenceManager : public KelvoStudio::Singleton<GangLevelReferenceManager> {
public:
    GangLevelReferenceManager() { dontDestroy = false; }

    // Authored.
    std::vector<engine::Ref<GangReference>> refs;

    engine::Ref<GangReference> GetReference() const;
};

namespace WarpHelper {

/// Puts a follower beside the player, facing the same way.
void WarpToPlayerPoint(engine::NavAgent& agent);

}  // namespace WarpHelper
}  // namespace game

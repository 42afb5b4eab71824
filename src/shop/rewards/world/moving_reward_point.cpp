/*
 * Keeps a static map from reward id to start position, which start points fill as they start and
 * walking rewards read when shown. A reward shown before its point has started finds none.
 */
#include "shop/rewards/world/moving_reward_point.h"

#include "engine/world/transform.h"
#include "foundation/ids/id_holder.h"

namespace game {

bool MovingRewardPointHelper::TryGetPoint(const std::string& id, engine::Vector3& position) {
    const auto found = RewardMovePoints.find(id);
    // The output is written on a miss too, so the caller's old value never survives.
    position = found == RewardMovePoints.end() ? engine::kZero : found->second;
    return found != RewardMovePoints.end();
}

void MovingRewardPointHelper::AddPoint(const std::string& id, engine::Vector3 position) {
    RewardMovePoints[id] = position;
}

void MovingRewardPointAdder::OnStart() {
    if (id) MovingRewardPointHelper::AddPoint(id->ID(), GetTransform().Position());
}

}  // namespace game

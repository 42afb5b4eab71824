/*
 * Finds a world reward its place by asking each slot whether it takes the id, and then choosing
 * the nearest of the slots that do.
 */
#include "shop/rewards/reward_point.h"

#include <limits>

#include "engine/world/transform.h"
#include "foundation/ids/id_holder.h"

namespace game {

bool RewardPoint::IsAvailable(engine::Ref<IdHolder> id, bool& isForced) const {
    isForced = false;
    // An empty list makes this an ordinary point. Once ids are listed, a reward outside the list
    // is refused even while the point is free.
    if (forcedToFindIds.empty()) return !Occupied();
    for (const engine::Ref<IdHolder>& forced : forcedToFindIds) {
        if (IdHolder::IsIdHolderEqual(forced, id)) {
            isForced = true;
            return true;
        }
    }
    return false;
}

bool RewardPointController::GetRewardPoint(engine::Vector3 position, engine::Ref<IdHolder> id,
                                           engine::Ref<RewardPoint>& point) const {
    std::vector<engine::Ref<RewardPoint>> candidates, forced;
    for (const engine::Ref<RewardPoint>& slot : rewardSlots) {
        bool isForced = false;
        if (!slot || !slot->IsAvailable(id, isForced)) continue;
        (isForced ? forced : candidates).push_back(slot);
    }
    const auto& pool = forced.empty() ? candidates : forced;
    // Cleared first, so that with no slot to choose from the caller gets an empty point and false,
    // not its old point.
    point = {};
    float nearest = std::numeric_limits<float>::max();
    for (const engine::Ref<RewardPoint>& slot : pool) {
        const float distance = engine::Distance(slot->GetTransform().Position(), position);
        // A tie keeps the slot that comes first in `rewardSlots`.
        if (distance < nearest) {
            nearest = distance;
            point = slot;
        }
    }
    return point != nullptr;
}

}  // namespace game

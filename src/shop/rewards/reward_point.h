#pragma once

#include <vector>

#include "foundation/utilities/slot_controller.h"

namespace game {

class IdHolder;

/// A place in a level where a world reward may stand. A point that lists ids is kept for those rewards alone.
class RewardPoint : public BaseSlot {
public:
    // Authored.
    int index = 0;
    std::vector<engine::Ref<IdHolder>> forcedToFindIds;

    /// A point kept for this id is available to it even when occupied; an ordinary one to any id while it is free.
    bool IsAvailable(engine::Ref<IdHolder> id, bool& isForced) const;
};

/// The reward points of one level. It announces itself when the level starts.
class RewardPointController : public engine::Component {
public:
    inline static engine::Event<RewardPointController&> onInitialized;

    // Authored.
    std::vector<engine::Ref<RewardPoint>> rewardSlots;

    /// The available point nearest to `position`; points kept for the id win over ordinary ones.
    bool GetRewardPoint(engine::Vector3 position, engine::Ref<IdHolder> id, engine::Ref<RewardPoint>& point) const;

private:
    void OnStart() override { onInitialized.Raise(*this); }
};

}  // namespace game

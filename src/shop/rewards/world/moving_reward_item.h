#pragma once

#include "presentation/effects/effects_container.h"
#include "shop/rewards/world/effect_setter_reward_item_world.h"

namespace game {

class NpcMover;

/// A world reward that arrives on foot: on its first shows of a run its walker comes in from the level's start point
/// for its id and stops at the reward's place. The camera is shown it once, a moment after it first turns up.
class MovingRewardItem : public EffectSetterRewardItemWorld {
public:
    // Authored.
    engine::Ref<NpcMover> npcMover;
    /// While it walks.
    EffectsContainer moveEffects;
    /// Once it stands.
    EffectsContainer stopEffects;
    /// It walks in on every show.
    bool moveAlways = false;
    /// Walks left in this run when it does not always walk.
    int moveCount = 1;
    /// Seconds before the camera is shown it.
    float rewardOnboardingDelay = 2;

    engine::Transform& ShowPoint() override;
    bool IsMoving() const { return _moving; }
    int MoveCount() const { return moveCount; }

protected:
    void SetShow(bool state, bool animated) override;
    void Move(engine::Vector3 from);
    void TryCompleteStopActions();
    void Reset();

    bool _moving = false;
};

}  // namespace game

/*
 * Adds a walk to the showing of a world reward. A show places the reward first, then either sends
 * the walker from its start point or puts it straight to rest; arrival and hiding both end in the
 * same resting state.
 */
#include "shop/rewards/world/moving_reward_item.h"

#include "engine/world/transform.h"
#include "firstplay/rewards/reward_camera_show_handler.h"
#include "shop/rewards/world/moving_reward_point.h"
#include "shop/rewards/world/npc_mover.h"

namespace game {

engine::Transform& MovingRewardItem::ShowPoint() {
    return npcMover ? npcMover->ShowPoint() : RewardItemWorld::ShowPoint();
}

void MovingRewardItem::SetShow(bool state, bool animated) {
    EffectSetterRewardItemWorld::SetShow(state, animated);
    if (state) {
        RewardCameraShowHandler::TryShowOnboardingWithDelay(*this, rewardOnboardingDelay,
                                                            RewardCameraShowHandler::kShowDuration);
        engine::Vector3 start;
        // With the default count of 1, the first show that finds a start point walks and leaves 0,
        // and the next goes straight to rest. A show without a point uses up no walk.
        if (MovingRewardPointHelper::TryGetPoint(Id(), start) && (moveAlways || moveCount > 0)) {
            Move(start);
            return;
        }
    }
    TryCompleteStopActions();
    Reset();
}

void MovingRewardItem::Move(engine::Vector3 from) {
    --moveCount;
    moveEffects.SetActivity(true);
    _moving = true;
    if (!npcMover) return TryCompleteStopActions();
    const engine::Ref<MovingRewardItem> self = *this;
    // The walker stops where it rests afterwards, under the reward's body, so that it does not jump on arrival.
    const engine::Ref<engine::Transform> rest = npcMover->GetTransform().Parent();
    npcMover->MoveTo(from, rest ? rest->Position() : GetTransform().Position(), [self] {
        if (self) self->TryCompleteStopActions();
    });
}

void MovingRewardItem::TryCompleteStopActions() {
    // A walk ends once: a call after the flag has gone down does nothing.
    if (!_moving) return;
    _moving = false;
    Reset();
}

void MovingRewardItem::Reset() {
    stopEffects.SetActivity(true);
    if (npcMover) npcMover->Reset();
}

}  // namespace game

/*
 * Counts a reward's actions per pair and passes each new count to the pair's state invoker as its
 * value.
 */
#include "shop/rewards/reward_item_action_invoker.h"

#include "foundation/states/game_state_invoker.h"

namespace game {

bool RewardItemActionInvokePair::TryInvoke(RewardItemAction action) {
    if (action != actionType) return false;
    ++_count;
    // After a Reset, three matching actions send 1, 2 and 3.
    if (invoker) invoker->SetActiveState(true, static_cast<float>(_count));
    return true;
}

void RewardItemActionInvokePair::Reset() {
    _count = 0;
    if (invoker) invoker->SetActiveState(true, 0);
}

void RewardItemActionInvoker::Invoke(RewardItemAction action) {
    for (RewardItemActionInvokePair& pair : pairs) {
        if (pair.TryInvoke(action)) return;
    }
}

void RewardItemActionInvoker::Reset() {
    for (RewardItemActionInvokePair& pair : pairs) pair.Reset();
}

}  // namespace game

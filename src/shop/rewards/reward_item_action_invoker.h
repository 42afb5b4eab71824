#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "shop/rewards/reward_item_action.h"

namespace game {

class GameStateInvoker;

/// Counts one action of a reward in the value of a flag.
struct RewardItemActionInvokePair {
    RewardItemAction actionType = RewardItemAction::Show;
    engine::Ref<GameStateInvoker> invoker;

    /// Whether the action is this pair's; if so it is counted.
    bool TryInvoke(RewardItemAction action);
    /// Raises the flag with a count of 0.
    void Reset();

private:
    int _count = 0;
};

/// Turns a reward's actions into counted flags. The first pair of an action counts it.
struct RewardItemActionInvoker {
    std::vector<RewardItemActionInvokePair> pairs;

    void Invoke(RewardItemAction action);
    void Reset();
};

}  // namespace game

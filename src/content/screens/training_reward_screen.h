#pragma once

#include <string>
#include <vector>

#include "content/art/ui_kit.h"

namespace game {
class QuestRewardController;
}

namespace content::training_reward_screen {

struct Options {
    /// Upgrades that a training may name among its rewards by their upgrade id, as in "player_power": each gets a
    /// choice of its own, a level of it. Each choice keeps a controller of its upgrade, priced in capsules; another
    /// live controller of the same upgrade, such as the upgrade panel's, does not see the level taken here.
    std::vector<std::string> upgradeIds;
};

/// The reward panel of the training yard, hidden at first: the training's choices, each priced in capsules or free
/// for an ad, and its "Continue" button (named "TrainingRewardContinue"), which shows once a choice is taken. It
/// opens when the player's celebration ends. Add it after the training schedule, and on a canvas above the
/// capsule bar's, so that the capsules fly over it.
game::QuestRewardController& Add(kit::Node canvas, const Options& options = {});

}  // namespace content::training_reward_screen

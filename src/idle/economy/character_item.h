#pragma once

#include <vector>

#include "idle/economy/upgrade_item.h"

namespace game {

/// The definition of a character: its first stats and what hiring it costs.
class CharacterItem : public UpgradeItem<CharacterUpgradeType> {
public:
    int purchaseCount = 1;
    int collectCapacity = 10;
    float stackDuration = 0.5f;
    float movementSpeed = 6;
    int mineDamage = 25;
    float mineSpeed = 1;
    float mineCountdown = 1;
    float stamina = 1;
    int power = 1;
    float income = 1;
    float cleanRadius = 1;
    Cost cost;
    /// The price of each hire.
    std::vector<int> costAmounts;
    /// Characters that share this one's upgrade levels.
    std::vector<engine::Ref<CharacterItem>> mutualItems;

    /// For authoring: fills `costAmounts` from `cost` and `purchaseCount`.
    void InitCostAmounts();
};

/// The player's own definition. Its record starts with one hire.
class PlayerItem : public CharacterItem {};

class WorkerItem : public CharacterItem {};

}  // namespace game

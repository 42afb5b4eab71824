/*
 * Lists the kinds of upgrade for buildings and characters, fit to be keys in an UpgradeItem.
 */
#pragma once

namespace game {

enum class BuildingUpgradeType { ProduceDuration, InputCapacity, OutputCapacity };

enum class CharacterUpgradeType {
    CollectCapacity,
    MovementSpeed,
    StackDuration,
    MineDamage,
    MineSpeed,
    MineCountdown,
    Stamina,
    Power,
    Income,
    CleanRadius,
};

}  // namespace game

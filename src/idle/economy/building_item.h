#pragma once

#include "foundation/scenes/scene_type.h"
#include "idle/economy/upgrade_item.h"

namespace game {

enum class BuildingType { Simple, Producer, Crafter };

/// What a producer yields. Templates of carried items have a ResourceItem on their root: see ResourceItem::Of.
struct ProduceItem {
    engine::Ref<engine::Template> yieldResource;
    int amount = 1;
};

struct CraftItem : ProduceItem {
    /// What is taken as input.
    engine::Ref<engine::Template> resource;
};

/// The definition of a building: its price, its stats and what it makes.
class BuildingItem : public UpgradeItem<BuildingUpgradeType> {
public:
    BuildingType buildingType = BuildingType::Simple;
    float produceDuration = 1;
    int inputCapacity = 5;
    int outputCapacity = 5;
    ProduceItem produceItem;
    CraftItem craftItem;
    Cost cost;
    /// Whether `dependencyItem` replaces this definition once the level `sceneType` is unlocked.
    bool hasLevelDependency = false;
    SceneType sceneType = SceneType::Dig;
    engine::Ref<BuildingItem> dependencyItem;

    /// The definition in force for the levels unlocked so far.
    engine::Ref<BuildingItem> Item();
};

}  // namespace game

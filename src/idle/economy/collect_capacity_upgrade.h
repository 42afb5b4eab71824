#pragma once

#include <map>
#include <string>
#include <vector>

#include "foundation/scenes/scene_type.h"

namespace game {

/// Base of the authored upgrades that are no purchase.
class UpgradePair {
public:
    virtual ~UpgradePair() = default;
    virtual void Init() {}
};

struct CollectCapacityPair {
    SceneType sceneType = SceneType::Dig;
    int amount = 0;
};

struct CollectCapacityPairGroup {
    std::vector<CollectCapacityPair> pairGroup;
};

/// Carrying capacities by id and level.
class CollectCapacityUpgrade : public UpgradePair {
public:
    std::map<std::string, std::vector<CollectCapacityPairGroup>> pairs;
};

}  // namespace game

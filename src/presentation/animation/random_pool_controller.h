#pragma once

#include <utility>
#include <vector>

#include "engine/core/ref.h"
#include "engine/world/asset.h"

namespace game {

class AnimationEventsAsset;

/// Sets of animation events with their weights, from which each inmate draws one.
class RandomPoolController : public engine::Asset {
public:
    std::vector<std::pair<engine::Ref<AnimationEventsAsset>, int>> items;

    engine::Ref<AnimationEventsAsset> GetRandomItem() const;
};

}  // namespace game

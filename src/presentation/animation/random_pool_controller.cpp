/*
 * Draws one item by weight from a pool built afresh on each call, so edits to the list count from
 * the next draw.
 */
#include "presentation/animation/random_pool_controller.h"

#include "foundation/collections/random_pooler.h"
#include "presentation/animation/animation_events_asset.h"

namespace game {

engine::Ref<AnimationEventsAsset> RandomPoolController::GetRandomItem() const {
    RandomPooler<engine::Ref<AnimationEventsAsset>> pool;
    for (const auto& [events, weight] : items) pool.AddItem(weight, events);
    return pool.GetRandomItem();
}

}  // namespace game

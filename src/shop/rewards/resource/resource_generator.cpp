/*
 * Sends the pairs' items one by one onto a stack, paced so that the batch fills the given
 * duration. SendToPlayerStacker finds the player's stack and hands over to StartRoutine, which
 * works out the pause and replaces any running batch with a new SendRoutine.
 */
#include "shop/rewards/resource/resource_generator.h"

#include "engine/world/template.h"
#include "engine/world/transform.h"
#include "foundation/levels/level_references.h"
#include "foundation/pooling/object_pools.h"
#include "idle/economy/resource_item.h"
#include "idle/stacks/idle_stack.h"
#include "prison/player/player_brain.h"

namespace game {

void ResourceGenerator::SetAmounts(int amount) {
    for (ResourceCost& pair : pairs) pair.amount = amount;
}

int ResourceGenerator::Total() const {
    int total = 0;
    for (const ResourceCost& pair : pairs) total += pair.amount;
    return total;
}

void ResourceGenerator::SendToPlayerStacker(float duration, Completed onComplete, Created onCreated) {
    if (!LevelReferences::HasInstance()) return;
    const engine::Ref<PlayerBrain> player = LevelReferences::Instance()->playerBrain;
    if (!player || !player->Stacker()) return;
    StartRoutine(*player->Stacker(), duration, std::move(onComplete), std::move(onCreated));
}

void ResourceGenerator::StartRoutine(IdleStack& stacker, float duration, Completed onComplete, Created onCreated) {
    const int total = Total();
    // Five items in 0.5 seconds give a pause of 0.1. A total of 0 or 1 takes the whole duration,
    // which also avoids dividing by zero.
    _wait = total < 2 ? duration : duration / static_cast<float>(total);
    StopRoutine();
    // The base class is named because this class's own StartRoutine hides the inherited one.
    _sendRoutine = engine::Component::StartRoutine(SendRoutine(stacker, std::move(onComplete), std::move(onCreated)));
}

void ResourceGenerator::StopRoutine() {
    if (_sendRoutine) engine::Component::StopRoutine(_sendRoutine);
    _sendRoutine = {};
    // A stopped batch never reaches its end, so its onComplete is not called.
    _sending = false;
}

engine::Routine ResourceGenerator::SendRoutine(engine::Ref<IdleStack> stacker, Completed onComplete,
                                               Created onCreated) {
    _sending = true;
    // Read once, so a spawn point that moves during the batch does not shift the later items.
    const engine::Vector3 from = spawnPoint ? spawnPoint->Position() : GetTransform().Position();
    for (const ResourceCost& pair : pairs) {
        if (!pair.item) continue;
        for (int i = 0; i < pair.amount; ++i) {
            // The player may have left the level meanwhile; what is not sent by then is not given.
            if (!stacker) co_return;
            auto& item = ObjectPools::CreateObject<ResourceItem>(*pair.item, from, engine::kIdentity, false, true);
            // The callback gets the item before it joins the stack.
            if (onCreated) onCreated(item);
            stacker->ForceAddItem(item);
            // The pause follows the last item too: five items at 0.1 leave at about 0, 0.1, 0.2,
            // 0.3 and 0.4, and onComplete comes at about 0.5.
            co_await engine::Seconds(_wait);
        }
    }
    // Cleared first, so IsSending is already false inside onComplete.
    _sending = false;
    if (onComplete) onComplete();
}

}  // namespace game

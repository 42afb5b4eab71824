#pragma once

#include <string_view>
#include <vector>

#include "engine/world/template.h"
#include "quests/quest_mine/quest_mine_data.h"

namespace game {
class GangWorker;
}

namespace content {

/// A gang member at work in the laundry. Give it to the room's GangWorkerSpawner.
engine::Template& LaundryGangWorker();

/// A gang member at work in the canteen. It carries these foods, the first of which it stocks while nobody has
/// ordered, and the seats' trash. The first call defines it.
engine::Template& CanteenGangWorker(const std::vector<std::string_view>& foods, std::string_view trash);

/// How a gang member mines in the quarry.
struct MineWorkerSpec {
    std::string_view ore;
    /// Its capacity, when fixed, is the load that the worker takes to the cart.
    game::ResourceHitSetting swing;
    /// How far its hands reach for ore on the ground from where it stands.
    float gatherReach = 0;
};

/// A gang member at work in the quarry, with a pick and a basket on its back. The first call defines it.
engine::Template& MineGangWorker(const MineWorkerSpec& spec);

/// What every gang worker has: a body, a stack that carries these currencies, and the gang marker. Its look comes
/// from the member when it is spawned.
void FurnishGangWorker(game::GangWorker& worker, const std::vector<std::string_view>& carried);

}  // namespace content

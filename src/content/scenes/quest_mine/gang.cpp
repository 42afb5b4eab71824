// The player's gang at work: where its members come in and wait, and how far they reach for ore.

#include <cmath>

#include "content/characters/gang_workers.h"
#include "content/economy/currencies.h"
#include "content/scenes/quest_mine/quest_mine.h"
#include "content/scenes/quest_mine/quest_mine_plan.h"
#include "content/scenes/quest_mine/tuning.h"
#include "content/templates/gang.h"
#include "engine/engine.h"
#include "quests/quest_mine/resource_container.h"

namespace content {
namespace {

using namespace quest_mine_plan;

/// A worker does not move while it mines, so its hands must reach all the ore that its rock throws: from where it
/// stands to the far side of the ring in which the ore lands.
float GatherReach(const QuestMineLevel& mine) {
    float reach = 0;
    for (const auto& rock : mine.rocks) {
        const Vector3 from = rock->spawnTransform->Position() - rock->WorkerPosition();
        reach = std::max(reach, std::hypot(from.x, from.z) + rock->spawnRadius);
    }
    // The hands' sphere is held at the waist, over ore that lies on the floor.
    return reach + 0.3f;
}

}  // namespace

void AddQuestMineGang(QuestMineLevel& mine) {
    const QuestMineTuning& tuning = QuestMineTuningFile();
    std::vector<GangSlotPlace> slots;
    for (const Vector3& idle : kGangIdle) slots.push_back({.spawn = kGangSpawn, .spawnYaw = 180, .idle = idle});
    AddGangWorkers(mine, MineGangWorker({currencies::kOre, tuning.workerHit, GatherReach(mine)}), slots);
}

}  // namespace content

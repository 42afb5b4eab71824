// The player's gang at work: members fetch what the beds ask for from the shelves, and bin what nobody needs.

#include "content/templates/gang.h"
#include "content/characters/gang_workers.h"
#include "content/economy/currencies.h"
#include "content/scenes/infirmary/infirmary.h"
#include "content/scenes/infirmary/infirmary_plan.h"
#include "engine/engine.h"
#include "foundation/movement/agent_movement_magnitude_setter.h"
#include "quests/gang_workers/infirmary_gang_worker.h"
#include "quests/gang_workers/infirmary_worker_logic_handler.h"

namespace content {
namespace {

using namespace infirmary_plan;

/// Potions are rewards, and no shelf has them: a worker never carries one.
engine::Template& InfirmaryGangWorker() {
    return engine::Template::Define("InfirmaryGangWorker", [](engine::SceneObject& root) {
        using namespace currencies;
        auto& worker = root.AddComponent<game::InfirmaryGangWorker>();
        FurnishGangWorker(worker, {kPills, kBandage, kWater});
        worker.magnitudeSetter = root.AddComponent<game::AnimatorMagnitudeSetterUpdated>();
        worker.logicHandler = root.AddComponent<game::InfirmaryWorkerLogicHandler>();
    });
}

}  // namespace

void AddInfirmaryGang(InfirmaryLevel& infirmary) {
    std::vector<GangSlotPlace> slots;
    for (const Vector3& idle : kGangIdle) {
        // Out of the gang, a member waits by the door until the player goes.
        slots.push_back({.spawn = kGangSpawn, .spawnYaw = 180, .idle = idle, .afk = kExit + Vector3(1.6f, 0, 1.0f)});
    }
    AddGangWorkers(infirmary, InfirmaryGangWorker(), slots);
}

}  // namespace content

/*
 * Creates one worker for each selected gang member and passes it the member's data, a world slot
 * and a running index through Init(). Slots are dealt out in order and start over when they run
 * out, while the index keeps counting.
 */
#include "quests/gang_workers/gang_worker_spawner.h"

#include <stdexcept>

#include "engine/engine.h"
#include "prison/gang/gang_character_button_container.h"
#include "prison/gang/gang_manager.h"
#include "quests/gang_workers/gang_worker.h"
#include "quests/gang_workers/worker_world_data.h"

namespace game {

void GangWorkerSpawner::SpawnWorkers() {
    if (!GangManager::HasInstance()) return;
    const GangCharacterSelectionController::Containers members =
        GangManager::Instance()->GetSelectedGangCharacterButtonContainers();
    // Tested before the slots, so a room without slots is an error only when there is somebody to
    // place.
    if (members.empty()) return;
    if (workerWorldData.empty()) {
        throw std::logic_error("The gang worker spawner has no worker slots: author at least one WorkerWorldData.");
    }

    int workerIndex = 0;
    size_t slot = 0;
    for (const auto& member : members) {
        const engine::Ref<WorkerWorldData> worldData = workerWorldData[slot];
        const engine::Transform& spawn = *worldData->spawn;
        engine::SceneObject& copy = workerTemplate->Instantiate(spawn.Position(), spawn.Rotation());
        const engine::Ref<GangWorker> worker = copy.GetComponent<GangWorker>();
        if (!worker) throw std::logic_error("The gang worker template has no GangWorker on its root.");
        worker->Init(member->gangCharacterData, worldData, workerIndex);
        _workers.push_back(worker);
        ++workerIndex;
        // With 2 slots and 3 members the slots run 0, 1, 0 and the indices 0, 1, 2. The check for
        // an empty slot list above keeps the divisor from being zero.
        slot = (slot + 1) % workerWorldData.size();
    }
}

}  // namespace game

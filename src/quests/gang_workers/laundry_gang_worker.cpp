/*
 * Runs the laundry's logic handler each frame and then updates the walking animation.
 */
#include "quests/gang_workers/laundry_gang_worker.h"

#include "quests/gang_workers/laundry_worker_logic_handler.h"

namespace game {

void LaundryGangWorker::Init(engine::Ref<GangCharacterData> characterData, engine::Ref<WorkerWorldData> worldData,
                             int workerIndex) {
    GangWorker::Init(characterData, worldData, workerIndex);
    LoadLogicHandlerData(*logicHandler, worldData);
}

void LaundryGangWorker::Logic() {
    // Set before the handler runs, which returns early on it. It stays false while a deselected
    // worker still carries clothes, so those are delivered first.
    logicHandler->isDisabled = IsDisabled();
    logicHandler->Logic();
    SetMagnitudeNavmesh();
}

}  // namespace game

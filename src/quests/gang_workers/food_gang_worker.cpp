/*
 * Runs a canteen worker by delegating each decision to its logic handler.
 */
#include "quests/gang_workers/food_gang_worker.h"

#include "quests/gang_workers/food_worker_logic_handler.h"

namespace game {

void FoodGangWorker::Init(engine::Ref<GangCharacterData> characterData, engine::Ref<WorkerWorldData> worldData,
                          int workerIndex) {
    GangWorker::Init(characterData, worldData, workerIndex);
    LoadLogicHandlerData(*logicHandler, worldData);
}

void FoodGangWorker::Logic() {
    // Copied before the handler's Logic, which reads it to choose between idling and working.
    logicHandler->isDisabled = IsDisabled();
    logicHandler->Logic();
    SetMagnitudeNavmesh();
}

}  // namespace game

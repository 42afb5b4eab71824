/*
 * Connects a gang worker to the infirmary's logic handler: Init() fills the handler and the
 * walking animation, and Logic() then passes each frame on to it. The handler holds its own copy
 * of isDisabled, renewed whenever the selection changes.
 */
#include "quests/gang_workers/infirmary_gang_worker.h"

#include "engine/engine.h"
#include "engine/navigation/nav_agent.h"
#include "foundation/movement/agent_movement_magnitude_setter.h"
#include "foundation/remote/remote_manager.h"
#include "idle/characters/character_animator.h"
#include "quests/gang_workers/infirmary_worker_logic_handler.h"

namespace game {

void InfirmaryGangWorker::Init(engine::Ref<GangCharacterData> characterData, engine::Ref<WorkerWorldData> worldData,
                               int workerIndex) {
    GangWorker::Init(characterData, worldData, workerIndex);
    // Follows the base Init(), which sets the index copied here.
    LoadLogicHandlerData(*logicHandler, worldData);
    magnitudeSetter->Init(characterAnimator->animator, agent);
    magnitudeSetter->onMovementStateChanged.Add(this, &InfirmaryGangWorker::OnMovementStateChanged);
    agent->speed = RemoteManager::Config().infirmaryLevelData.GetWorkerSpeed();
    characterAnimator->SetSpeedMultiplier(1);
    // Gives the first destination at once, now that handler, slot and speed are set.
    Logic();
}

void InfirmaryGangWorker::Logic() { logicHandler->Logic(); }

void InfirmaryGangWorker::OnCharacterSelect(const GangMembers& dataList) {
    GangWorker::OnCharacterSelect(dataList);
    // The plain flag, not IsDisabled(): the handler looks at the carried items itself and waits at
    // the afk point instead of the idle point.
    logicHandler->isDisabled = isDisabled;
}

void InfirmaryGangWorker::OnMovementStateChanged() { SetWalking(magnitudeSetter->IsMovementActive()); }

void InfirmaryGangWorker::OnDestroy() {
    GangWorker::OnDestroy();
    if (magnitudeSetter) magnitudeSetter->onMovementStateChanged.RemoveAll(this);
}

}  // namespace game

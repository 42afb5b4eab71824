/*
 * Holds what workers of different rooms share: placing the body, dressing it as its gang member,
 * filling a room's logic handler and sending the worker to its idle point. Init() ties the worker
 * to a slot and an index and listens to the gang selection. From then on OnCharacterSelect() keeps
 * isDisabled up to date, and the room's own Logic() decides what follows from it. The worker
 * listens to two static events, and OnDestroy() takes it off both.
 */
#include "quests/gang_workers/gang_worker.h"

#include "digging/level/level_data_helper.h"
#include "engine/engine.h"
#include "engine/navigation/nav_agent.h"
#include "idle/appearance/appearance_attribute_group.h"
#include "idle/stacks/idle_stack.h"
#include "idle/stacks/stack_listeners.h"
#include "presentation/levels/player_spawn_point_controller.h"
#include "prison/gang/gang_character_selection_controller.h"
#include "prison/gang/gang_indicators.h"
#include "prison/gang/gang_references.h"
#include "prison/gang/prisoner_gang_state_handler.h"
#include "quests/gang_workers/worker_logic_handler.h"
#include "quests/gang_workers/worker_world_data.h"

namespace game {
namespace {

// Share of the remaining turn per second: a frame of 0.02 s turns the body by 2 * 0.02 = 4% of
// what is left, so the turn slows down towards its end.
constexpr float kIdleTurnSpeed = 2;

}  // namespace

void GangWorker::Init(engine::Ref<GangCharacterData> characterData, engine::Ref<WorkerWorldData> worldData,
                      int workerIndex) {
    index = workerIndex;
    workerWorldData = worldData;
    GetTransform().SetRotation(worldData->spawn->Rotation());
    // The worker comes in through the door with the player, not out of the wall.
    WarpHelper::WarpToPlayerPoint(*agent);
    GangCharacterSelectionController::OnCharactersSelect.Add(this, &GangWorker::OnCharacterSelect);
    LoadAppearance(*characterData);
    GetTransform().SetParent(worldData->spawn.Get());
    stackActionHelper->characterAnimator = characterAnimator;
}

void GangWorker::LoadAppearance(GangCharacterData& data) {
    appearanceAttributeGroup = data.appearanceAttributeGroup;
    // Ties the worker to its member: OnCharacterSelect() looks for this id in the new selection.
    _appearanceId = data.AppearanceAttributeGroup().id;
    GetAppearance();
    InitGangIndicator();
}

void GangWorker::InitGangIndicator() {
    gangIndicatorController->Init();
    gangIndicatorController->SetActivity(true);
}

// Call it after GangWorker::Init(): index is 0 until then, and a second worker would be sent to
// the first one's points.
void GangWorker::LoadLogicHandlerData(WorkerLogicHandler& logicHandler, engine::Ref<WorkerWorldData> worldData) {
    logicHandler.worldData = worldData;
    logicHandler.Index = index;
    logicHandler.getFirst = LevelDataHelper::CurrentLevelData().workerGetFirstStorage;
    logicHandler.stacker = stacker;
    logicHandler.agent = agent;
}

void GangWorker::OnCharacterSelect(const GangMembers& dataList) {
    isDisabled = !PrisonerGangStateHandler::IsDataFound(dataList, _appearanceId);
}

bool GangWorker::DisabledCondition() const { return isDisabled && stacker->ownedCurrencies.empty(); }

bool GangWorker::IsDisabled() {
    const bool disabled = DisabledCondition();
    if (disabled) MoveToIdlePoint();
    return disabled;
}

// Each call takes one turning step scaled by the frame time, so a complete turn needs repeated
// calls.
void GangWorker::MoveToIdlePoint() {
    const engine::Transform& idle = *workerWorldData->idle;
    agent->SetDestination(idle.Position());
    engine::Transform& body = GetTransform();
    // At a distance of 1 or more the body is still on its way and its rotation is left alone.
    if (engine::Distance(body.Position(), idle.Position()) >= IdleTurnDistance) return;
    body.SetRotation(engine::Slerp(body.Rotation(), idle.Rotation(), kIdleTurnSpeed * engine::Time::Delta()));
}

void GangWorker::OnEnable() {
    CharacterBrainBase::OnEnable();
    PlayerSpawnPointController::onPlayerLevelPositionSet.Add(this, &GangWorker::OnPlayerLevelPositionSet);
}

void GangWorker::OnDisable() {
    CharacterBrainBase::OnDisable();
    PlayerSpawnPointController::onPlayerLevelPositionSet.Remove(this, &GangWorker::OnPlayerLevelPositionSet);
}

// Works once per enabling: it takes itself off the event, so a later placement of the player does
// not pull the worker from its task.
void GangWorker::OnPlayerLevelPositionSet() {
    WarpHelper::WarpToPlayerPoint(*agent);
    PlayerSpawnPointController::onPlayerLevelPositionSet.Remove(this, &GangWorker::OnPlayerLevelPositionSet);
}

void GangWorker::OnDestroy() {
    PlayerSpawnPointController::onPlayerLevelPositionSet.Remove(this, &GangWorker::OnPlayerLevelPositionSet);
    // The event is static and outlives the worker; left subscribed, it would call into a destroyed
    // object.
    GangCharacterSelectionController::OnCharactersSelect.Remove(this, &GangWorker::OnCharacterSelect);
}

}  // namespace game

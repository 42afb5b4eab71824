/*
 * Sets up one cell and switches it between the player's look, somebody else's and the abandoned
 * one. Init prepares the parts, diamonds, mesh changers and spots, then lets SetActivityStates
 * retire the cell if the saved progress is past it; the same check runs again whenever the
 * player's room changes. OnSelected and OnUnSelected set _roomState first, because the models and
 * the indicator read it through IsPlayerRoom. The remaining methods pass questions about the
 * inmates to the fight group, or keep the lists of blocks and diamonds up to date.
 */
#include "prison/rooms/prison_room.h"

#include <algorithm>

#include "digging/blocks/block.h"
#include "digging/blocks/diamond.h"
#include "digging/ladders/ladder_controller.h"
#include "digging/level/prison_level_controller.h"
#include "engine/engine.h"
#include "firstplay/devtools/custom_debug_controller.h"
#include "foundation/remote/custom_remote_data_manager.h"
#include "foundation/saving/persist_manager.h"
#include "foundation/states/game_state_listener.h"
#include "prison/doors/idle_door.h"
#include "prison/fights/fight_group.h"
#include "prison/gang/gang_character_data.h"
#include "prison/npc/prison_interactable_object.h"
#include "prison/player/player_brain.h"
#include "prison/rooms/prison_room_mesh_changer.h"
#include "prison/rooms/room_part.h"

namespace game {
namespace {

const PrisonLevelData& Saved() { return PersistManager::Instance()->PrisonLevelData(); }

bool Holds(const std::vector<int>& ids, int id) { return std::ranges::find(ids, id) != ids.end(); }

}  // namespace

void RoomIndicator::SetActive(bool state) { GetObject().SetActive(state); }

void PrisonRoom::OnEnable() {
    PrisonLevelController::onPrisonRoomChanged.Add(this, &PrisonRoom::SetActivityStates);
    PlayerBrain::OnMiningStatusChanged.Add(this, &PrisonRoom::CheckIsFighterRoom);
    Block::onBlockDestroyed.Add(this, &PrisonRoom::OnEntryBlockDestroyed);
    // Both block events lead to the same handler. It erases by value, so a second report of the
    // same block finds nothing and does no harm.
    Block::onBlockDestroyedStart.Add(this, &PrisonRoom::OnEntryBlockDestroyed);
    // The two lambdas are registered under this, so that RemoveAll(this) in OnDisable drops them
    // like the other handlers.
    PrisonLevelController::OnGuardAlmostCaughtPlayerEnd.Add(this, [this] { door->OnAlmostCaughtEnd(); });
    PrisonLevelController::OnGuardAlmostCaughtPlayer.Add(this, [this] { door->OnAlmostCaught(); });
    for (const auto& part : roomParts) {
        if (!part) continue;
        part->onEnter.Add(this, &PrisonRoom::OnRoomEnter);
        part->onExit.Add(this, &PrisonRoom::OnRoomExit);
    }
    indicatorListener->onStateUpdated.Add(this, &PrisonRoom::UpdateIndicatorActivityState);
}

void PrisonRoom::OnDisable() {
    PrisonLevelController::onPrisonRoomChanged.RemoveAll(this);
    PlayerBrain::OnMiningStatusChanged.RemoveAll(this);
    Block::onBlockDestroyed.RemoveAll(this);
    Block::onBlockDestroyedStart.RemoveAll(this);
    PrisonLevelController::OnGuardAlmostCaughtPlayerEnd.RemoveAll(this);
    PrisonLevelController::OnGuardAlmostCaughtPlayer.RemoveAll(this);
    for (const auto& part : roomParts) {
        if (!part) continue;
        part->onEnter.RemoveAll(this);
        part->onExit.RemoveAll(this);
    }
    if (indicatorListener) indicatorListener->onStateUpdated.RemoveAll(this);
}

void PrisonRoom::Init(PrisonLevelController& prisonLevelController) {
    const auto isGone = [](const auto& ref) { return !ref; };
    // Empty references have to go before any look is applied, since SelectItems dereferences each
    // unselected item without a check.
    std::erase_if(entryBlocks, isGone);
    std::erase_if(itemsUnselected, isGone);
    SetCurrentRoom(RoomPartType::Outside);
    InitParts(prisonLevelController);
    InitDiamonds();
    mineRotator->GetObject().SetActive(false);

    // Must be found before SetActivityStates, which can go through OnCompleted and OnUnSelected to
    // SetSelectedModels, where these changers are used.
    prisonRoomMeshChanger = GetComponentsInChildren<PrisonRoomMeshChanger>();
    std::ranges::copy(GetComponentsInChildren<PrisonInteractableObject>(), std::back_inserter(interactableObjects));

    SetActivityStates();
    // SetActivityStates returns at once for a disabled cell, so its unselected look is applied
    // here.
    if (disabled) OnUnSelected();
    fightGroup->AssignBrain(*this);
    if (hasFighter) fightGroup->SetPower(GetFighterData().power);
}

void PrisonRoom::InitParts(PrisonLevelController& prisonLevelController) {
    for (const auto& part : roomParts) {
        // A disabled cell loses its parts and leaves _roomPartDic empty, so FindPart returns null
        // for every type.
        if (disabled) {
            engine::Destroy(part->GetObject());
            continue;
        }
        if (!_roomPartDic.emplace(part->Type(), part).second) {
            throw std::logic_error("a cell may have only one part of each type");
        }
        part->Init(prisonLevelController);
    }
}

void PrisonRoom::InitDiamonds() {
    if (diamondSpots.empty()) return;
    // Diamonds that were collected earlier are not made again, and the way in is opened instead. A
    // cell without diamond spots has already returned and keeps its entry blocks.
    if (Holds(PersistManager::Instance()->CollectedRoomDiamonds(), roomId)) return RemoveEntryBlocks();
    for (const auto& spot : diamondSpots) {
        engine::SceneObject& diamond = diamondTemplate->Instantiate(&*spot);
        diamond.GetTransform().SetLocalPosition(engine::kZero);
        diamond.GetTransform().SetLocalRotation(engine::kIdentity);
        diamonds.push_back(diamond.GetComponent<Diamond>());
    }
}

void PrisonRoom::SetActivityStates() {
    // With roomIndex 3 and clearedRooms {1, 2}, cell 0 is completed, cells 1 and 2 only lose their
    // ladders, and cell 3 and those after it return here. Repeated calls are harmless, because
    // OnCompleted stops once _isClaimed is set.
    if (disabled || roomId >= Saved().roomIndex) return;
    // The first cell was never claimed, so it is not on the list.
    if (roomId == 0 && !Saved().clearedRooms.empty()) {
        ladderController->SetActivity(false);
        OnCompleted();
    } else if (Holds(Saved().clearedRooms, roomId)) {
        ladderController->SetActivity(false);
    }
}

void PrisonRoom::OnSelected(bool atStart) {
    if (_roomState == RoomState::Selected) return;
    _roomState = RoomState::Selected;
    SelectItems(true);
    SetSelectedModels();
    SetDoorSelected(true);
    fightGroup->RemoveArea(atStart);
    // Nothing here sets this back to true, so once the player moves on and roomIndex changes,
    // IsClaimableByNpc lets an inmate take the cell.
    hasFighter = false;
    ShowRenderers();
}

// Presetting _cameraShowing to Mine makes ShowMine return early, while the first step from the
// mine into the room still makes the camera ride.
void PrisonRoom::OnUnSelected() {
    if (_roomState == RoomState::Unselected) return;
    _roomState = RoomState::Unselected;
    SelectItems(false);
    // The only way into somebody else's cell is from below.
    _cameraShowing = RoomPartType::Mine;
    SetSelectedModels();
    SetDoorSelected(false);
    ShowRenderers();
}

void PrisonRoom::OnCompleted() {
    if (_isClaimed) return;
    for (const auto& item : itemsCompleted) item->SetActive(true);
    for (const auto& item : itemsSelected) engine::Destroy(*item);
    // Cleared before OnUnSelected, because SelectItems would otherwise reach for the items just
    // destroyed.
    itemsSelected.clear();
    OnUnSelected();
    _isClaimed = true;
}

void PrisonRoom::SelectItems(bool state) {
    for (const auto& item : itemsSelected) item->SetActive(state);
    for (const auto& item : itemsUnselected) item->SetActive(!state);
}

void PrisonRoom::SetSelectedModels() {
    UpdateIndicatorActivityState();
    // The indicator is updated before this check, so it stays right even when mesh changes are
    // turned off.
    if (!CustomDebugController::Instance()->CustomDebugData().changeMesh) return;
    for (const auto& changer : prisonRoomMeshChanger) changer->ChangeMeshToPlayer(IsPlayerRoom());
}

void PrisonRoom::SetDoorSelected(bool state) {
    door->SetSelected(state);
    door->SetDisable(!state);
    door->SetPlayerObstacle(!state);
}

void PrisonRoom::ShowRenderers() {
    for (const auto& part : roomParts) {
        if (part) part->ShowRenderers();
    }
}

// Asks the listener for its state instead of taking it from the event, so that SetSelectedModels
// can call this too after a change of look.
void PrisonRoom::UpdateIndicatorActivityState() {
    indicator->SetActive(indicatorListener->IsStateActive() && IsPlayerRoom());
}

void PrisonRoom::CheckIsFighterRoom(bool state) {
    // False means that mining has stopped. Each enabled cell hears it, but only the one the player
    // was last in, if it is not his own, sends its inmates at him.
    if (!state && IsFighterRoom()) fightGroup->GoFightInvader();
}

bool PrisonRoom::IsFighterRoom() const {
    PrisonLevelController& level = *PrisonLevelController::Instance();
    return level.GetCurrentRoom() != this && level.GetLastRoom() == this;
}

bool PrisonRoom::IsClaimableByNpc() const { return !hasFighter && roomId != Saved().roomIndex; }

const PrisonRoomData& PrisonRoom::GetFighterData() const {
    return CustomRemoteDataManager::Instance()->GetPrisonRoomData(roomId);
}

int PrisonRoom::GetExperience() const { return GetFighterData().experienceReward; }

void PrisonRoom::GetGangData(bool isGangMember, engine::Ref<GangCharacterData> gangCharacterData) {
    // The character data is read for gang members only; the properties are set up in either case.
    if (isGangMember) fightGroup->GetGangMemberData(gangCharacterData->appearanceAttributeGroup);
    InitProperties();
}

std::string PrisonRoom::GetAppearanceId() const { return fightGroup->GetAppearanceId(); }

void PrisonRoom::InitProperties() { fightGroup->InitProperties(); }

engine::Ref<engine::Transform> PrisonRoom::Point() const { return fightGroup->point; }

engine::Ref<PrisonInteractableObject> PrisonRoom::GetInteractableObject(BehaviourAnimationType type) const {
    std::vector<engine::Ref<PrisonInteractableObject>> taken;
    for (const auto& spot : interactableObjects) {
        if (!spot || spot->type != type) continue;
        // The first free spot in list order wins at once. Taken ones are gathered so that, with
        // none free, the choice among them is random.
        if (!spot->IsTaken()) return spot;
        taken.push_back(spot);
    }
    // The fallback ignores the type, and at() throws if the cell has no spots at all.
    if (taken.empty()) return interactableObjects.at(0);
    return taken[engine::Random::Range(0, static_cast<int>(taken.size()))];
}

void PrisonRoom::CollectDiamonds() {
    // The list is emptied before the first DoCollect, so a second call collects nothing and the
    // loop walks a list that nobody else can change.
    for (const auto& diamond : std::exchange(diamonds, {})) diamond->DoCollect();
}

void PrisonRoom::RemoveEntryBlocks() {
    // Walks a detached list, so OnEntryBlockDestroyed can erase from entryBlocks without
    // disturbing this loop.
    for (const auto& block : std::exchange(entryBlocks, {})) engine::Destroy(block->GetObject());
}

void PrisonRoom::OnEntryBlockDestroyed(Block& block) { std::erase(entryBlocks, engine::Ref<Block>(block)); }

engine::Ref<Block> PrisonRoom::GetBlockWithHighestId(const std::vector<engine::Ref<Block>>& blocks) {
    if (blocks.empty()) return {};
    // Ids 3, 7 and 5 give the block with 7. If several share the highest id, the first of them is
    // returned; an empty list has already given an empty reference.
    return std::ranges::max(blocks, {}, [](const auto& block) { return block->id; });
}

}  // namespace game

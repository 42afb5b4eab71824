// The level's start, its rooms and the dig. The guards' side is in prison_level_controller_guards.cpp.
#include "digging/level/prison_level_controller.h"

#include <algorithm>

#include "digging/blocks/block.h"
#include "digging/blocks/block_event_handler.h"
#include "digging/blocks/block_reference_handler.h"
#include "digging/level/mining_canvas_controller.h"
#include "digging/level/prison_level.h"
#include "digging/mining/mine_controller.h"
#include "engine/engine.h"
#include "engine/world/scene.h"
#include "foundation/levels/level_references.h"
#include "foundation/saving/persist_manager.h"
#include "idle/economy/idle_inventory.h"
#include "presentation/camera/mining_camera_controller.h"
#include "prison/day_cycle/day_cycle_manager.h"
#include "prison/doors/idle_door.h"
#include "prison/npc/guard_brain.h"
#include "prison/npc/prison_interactable_object.h"
#include "prison/player/player_brain.h"
#include "prison/rooms/prison_room.h"
#include "quests/core/quest_controller.h"

namespace game {
namespace {

constexpr size_t kGangSize = 4;

// Gives a reference, so a writer changes the manager's own record and then calls SaveData.
PrisonLevelData& Record() { return PersistManager::Instance()->PrisonLevelData(); }
// Counting makes a repeated id in the list harmless: two entries still mean cleared.
bool IsCleared(int roomId) { return std::ranges::count(Record().clearedRooms, roomId) > 0; }

/// Also while the scene is being built, and all of it is inactive.
template <class T>
std::vector<engine::Ref<T>> FindInScene(const engine::Component& member) {
    std::vector<engine::Ref<T>> found;
    // The member serves only to reach its scene. Going from the roots also finds components
    // outside the member's own subtree.
    for (const engine::Transform* root : member.GetObject().GetScene().Roots()) {
        std::ranges::copy(root->GetComponentsInChildren<T>(engine::Inactive::Include), std::back_inserter(found));
    }
    return found;
}

}  // namespace

// The order matters: the block reference handlers are set up before Init brings up the rooms and
// the tunnel, and the guards follow once the rooms stand. The flag is raised last, so code that
// asks IsInitialized never sees a half-started level.
void PrisonLevelController::RegisterInstance() {
    Singleton::RegisterInstance();
    for (const auto& handler : blockReferenceHandlers) handler->Init();
    Init();
    for (const auto& guard : activeGuards) guard->InitDefault();
    _isInitialized = true;
}

// Both events are static and outlive this controller, so OnDisable has to take the handlers off
// again.
void PrisonLevelController::OnEnable() {
    onRoomTypeChanged.Add(this, &PrisonLevelController::OnRoomTypeChanged);
    DayCycleManager::onDayChanged.Add(this, &PrisonLevelController::OnDayChanged);
}

void PrisonLevelController::OnStart() {
    if (dayCycleManager) dayCycleManager->Init();
}

void PrisonLevelController::OnDisable() {
    onRoomTypeChanged.RemoveAll(this);
    DayCycleManager::onDayChanged.RemoveAll(this);
}

// The flag is static. Left true, it would tell the next level's code that its controller had
// already started.
void PrisonLevelController::OnDestroy() { _isInitialized = false; }

// InitLevels must come before the room steps, because they all work on the map it fills.
// OnRoomsInit is raised after the saved room is selected and the gang is dealt out, so its
// listeners find both done.
void PrisonLevelController::Init() {
    miningCameraController->Init();
    InitLevels();
    GetCurrentRoom(true);
    SwitchNavmesh();
    InitPrisoners();
    OnRoomsInit.Raise();
    miningCanvasController->Init();
}

engine::Ref<engine::VirtualCamera> PrisonLevelController::MiningCam() const { return miningCameraController->Cam(); }

// Rooms.

void PrisonLevelController::InitLevels() {
    for (const auto& room : prisonRooms) {
        // A disabled room is left out of the map, so it can't be found, selected or claimed, yet
        // it still gets its Init below.
        if (!room->Disabled()) _roomDic.TryAdd(room->roomId, room);
    }
    // The rooms read the saved id as they start, so it must be sound by now.
    GetCurrentRoom();
    for (const auto& room : prisonRooms) room->Init(*this);
    prisonRooms.clear();
}

// Walks the rooms in map order. With six fighter rooms, the first four get entries 0 to 3 and the
// other two are told that they have no gang member. The list must hold an entry for each of the
// rooms served, up to four, or at() throws.
void PrisonLevelController::InitPrisoners() {
    size_t members = 0;
    for (const auto& [id, room] : _roomDic) {
        if (!room->hasFighter) continue;
        if (members < kGangSize) {
            room->GetGangData(true, gangCharacterData.at(members++));
        } else {
            room->GetGangData(false, nullptr);
        }
    }
}

engine::Ref<PrisonRoom> PrisonLevelController::FindRoom(int id) const {
    const auto* room = _roomDic.Find(id);
    return room ? *room : nullptr;
}

// Repairs the record as well as reading it. If the saved id is 7 but only rooms 0 to 2 are
// registered, the id of the map's first room is written and saved, and later calls find it
// directly. With an empty map the result is an empty reference and the record is left alone.
engine::Ref<PrisonRoom> PrisonLevelController::GetCurrentRoom() {
    if (const auto room = FindRoom(Record().roomIndex); room || _roomDic.empty()) return room;

    const auto& [id, first] = *_roomDic.begin();
    Record().roomIndex = id;
    PersistManager::Instance()->SaveData();
    return first;
}

engine::Ref<PrisonRoom> PrisonLevelController::GetCurrentRoom(bool onStart) {
    const auto saved = GetCurrentRoom();
    for (const auto& [id, room] : _roomDic) {
        // The saved room is tested first, since a claimed cell is also in the cleared list and
        // would otherwise be shown as completed instead of selected.
        if (room == saved) {
            room->OnSelected(onStart);
            ShowBoardingOfRoom(id);
            playerRoomPoint->SetPosition(room->miningPoint->Position());
            playerSpawnPoint->SetPosition(room->spawnPoint->Position());
        } else if (IsCleared(id)) {
            room->OnCompleted();
        } else {
            room->OnUnSelected();
        }
    }
    // Comes after the rooms and works from the same record, so the tunnel follows each change of
    // the saved room.
    prisonLevel->Init(Record());
    return saved;
}

engine::Ref<PrisonRoom> PrisonLevelController::GetLastRoom() {
    const auto room = FindRoom(_lastVisitedRoomId);
    return room ? room : GetCurrentRoom();
}

// The first match in map order wins. Callers must expect an empty reference when no room
// qualifies.
engine::Ref<PrisonRoom> PrisonLevelController::GetPrisonerClaimableRoom() const {
    for (const auto& [id, room] : _roomDic) {
        if (room->IsClaimableByNpc()) return room;
    }
    return nullptr;
}

void PrisonLevelController::SetCurrentRoom() { _currentRoom = GetCurrentRoom(); }

// Moves the point to the room the player stands in, which may differ from the saved room used by
// GetCurrentRoom(bool). Does nothing until a current room is set.
void PrisonLevelController::SetRoomPoint() {
    if (_currentRoom) playerRoomPoint->SetPosition(_currentRoom->miningPoint->Position());
}

// Hides all markers first, so at most one shows. An index past the end is allowed and leaves them
// all hidden: with five markers, index 5 shows none.
void PrisonLevelController::ShowBoardingOfRoom(int index) {
    for (const auto& marker : roomBoardings) marker->SetActive(false);
    if (index < std::ssize(roomBoardings)) roomBoardings.at(index)->SetActive(true);
}

// An empty list means there is nothing to switch. Otherwise the list needs an entry for the saved
// room's id, or at() throws after all the areas have been turned off.
void PrisonLevelController::SwitchNavmesh() {
    if (navmeshList.empty()) return;
    for (const auto& area : navmeshList) area->SetActive(false);
    navmeshList.at(GetCurrentRoom()->roomId)->SetActive(true);
}

void PrisonLevelController::ClaimRoom(int i) {
    if (!_currentRoom || i != _currentRoom->roomId) return;
    ShowBoardingOfRoom(i + 1);

    PrisonLevelData& record = Record();
    std::erase(record.availableRooms, i);
    record.clearedRooms.push_back(i);
    // Has to be set before GetCurrentRoom(false) below, which picks the room to select from this
    // id. After claiming room 2, room 2 is selected and a room claimed earlier becomes completed.
    record.roomIndex = i;
    PersistManager::Instance()->SaveData();

    _currentRoom->door->RemoveOpeners();
    const auto room = GetCurrentRoom(false);
    IdleInventory::Instance()->GainExperience(room->GetExperience());

    // Raised after the record is saved and the rooms are updated, so listeners read the new state.
    onPrisonRoomChanged.Raise(*room);
    OnRoomClaimed.Raise(*room);
    roomClaimInvoker.InvokeId();
}

void PrisonLevelController::ClaimRooms(int i) {
    for (int id = 0; id < i; ++id) ClaimRoom(id);
}

void PrisonLevelController::LogClaimableRooms(const std::string& text) const { engine::Log::Info("{}", text); }

void PrisonLevelController::OnRoomTypeChanged(PrisonRoom& room) {
    _currentRoom = room;
    // Called with true just when the player is in a room other than his saved cell. Coming back
    // does not send false; the restart after a catch does that.
    if (_currentRoom != GetCurrentRoom()) dayCycleManager->ChangeTimerState(true);
}

// Acts when day begins and ignores nightfall. ClaimRoom does not switch the navmesh itself, so the
// call here brings it in line with a cell claimed since.
void PrisonLevelController::OnDayChanged(bool day) {
    if (!day) return;
    const auto room = GetCurrentRoom();
    room->door->SetDisable(false);
    room->OnRoomExit(RoomPartType::Mine);
    SwitchNavmesh();
}

// The dig.

void PrisonLevelController::OnClick() { levelReferences->playerBrain->mineController->OnClick(); }

// With no quest controller present, digging is allowed; with one, it is blocked while a quest is
// showing.
bool PrisonLevelController::CanShowMining() const {
    return !QuestController::HasInstance() || !QuestController::Instance()->QuestShowing();
}

bool PrisonLevelController::CanInteractLadder() const { return CanShowMining(); }

int PrisonLevelController::GetLevelAreaCount() const { return prisonLevel->GetAreaCount(); }
int PrisonLevelController::GetAreaStageCount() const {
    return prisonLevel->GetCurrentAreaStageCount(Record().areaIndex);
}

void PrisonLevelController::CompleteLevel() { prisonLevel->SkipLevel(); }

void PrisonLevelController::InitRoomBlockHitEvent(BlockEventHandler& blockEventHandler) {
    for (const auto& [id, room] : _roomDic) {
        // Registers just the first entry block of a room. The check is needed because front() on
        // an empty vector is undefined.
        if (!room->entryBlocks.empty()) blockEventHandler.InitRoomHitBlockEvent(*room->entryBlocks.front());
    }
}

void PrisonLevelController::ResetRoomEntry() {
    for (const auto& [id, room] : _roomDic) {
        // Tests the cleared list and not the saved id, so a saved room that was never claimed is
        // healed too.
        if (IsCleared(id)) continue;
        for (const auto& block : room->entryBlocks) block->Reset();
    }
}

// Preparation.

void PrisonLevelController::EditorInit() {
    prisonRooms = FindInScene<PrisonRoom>(*this);
    std::ranges::stable_sort(prisonRooms, {}, [](const auto& room) { return room->roomId; });
    for (const auto& room : prisonRooms) room->InitEditor();
    levelReferences = FindInScene<LevelReferences>(*this).at(0);
    prisonLevel->EditorInit(prisonRooms);
}

void PrisonLevelController::GetInteractableObjects() {
    interactableObjects = FindInScene<PrisonInteractableObject>(*this);
    // Environment spots are dropped here, so the lookups that filter this list can't hand them to
    // a character.
    std::erase_if(interactableObjects, [](const auto& spot) { return spot->isEnvironment; });
}

void PrisonLevelController::SetEventId() { prisonLevel->SetEventId(); }

}  // namespace game

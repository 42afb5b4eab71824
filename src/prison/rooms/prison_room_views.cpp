// How a cell follows the player between the yard, the room and the mine.

#include <algorithm>

#include "digging/level/prison_level_controller.h"
#include "digging/mining/power_up_popup.h"
#include "engine/engine.h"
#include "foundation/levels/level_references.h"
#include "foundation/saving/persist_manager.h"
#include "foundation/settings/game_settings.h"
#include "presentation/camera/camera_manager.h"
#include "presentation/camera/dolly_cart_controller.h"
#include "prison/day_cycle/day_cycle_manager.h"
#include "prison/doors/idle_door.h"
#include "prison/player/player_brain.h"
#include "prison/rooms/prison_room.h"
#include "prison/rooms/room_part.h"

namespace game {
namespace {

using enum RoomPartType;

PlayerBrain& Player() { return *LevelReferences::Instance()->playerBrain; }

DollyCartController& Dolly() { return *LevelReferences::Instance()->dollyCartController; }

}  // namespace

bool PrisonRoom::IsInside(RoomPartType type) const { return std::ranges::find(_parts, type) != _parts.end(); }

engine::Ref<RoomPart> PrisonRoom::FindPart(RoomPartType type) const {
    const auto entry = _roomPartDic.find(type);
    return entry == _roomPartDic.end() ? nullptr : entry->second;
}

// Not a mere question: a refusal raises onMineShowDisabled, so call it only when the player really
// steps on a mine.
bool PrisonRoom::CanShowMining() {
    if (PrisonLevelController::Instance()->CanShowMining()) return true;
    onMineShowDisabled.Raise();
    return false;
}

void PrisonRoom::OnRoomEnter(RoomPartType roomPartType) {
    PrisonLevelController::Instance()->SetLastVisitedRoomId(roomId);
    // A refused mine never gets into _parts, so its later exit is ignored too. CanShowMining comes
    // last in the test, so that neither a repeated entry nor another part raises its event.
    if (IsInside(roomPartType) || (roomPartType == Mine && !CanShowMining())) return;
    _parts.push_back(roomPartType);

    // The mine wins where triggers overlap. Entering Room and then Mine gives {Room, Mine} and the
    // state Mine; leaving Room keeps Mine, and leaving Mine then empties the list but still counts
    // as the mine.
    if (IsInside(Mine)) {
        SetCurrentRoom(Mine);
        SetVisuals(Mine, true);
    } else if (IsInside(Room)) {
        SetCurrentRoom(Room);
        SetVisuals(Room, true);
        DayCycleManager::Instance()->OnEnterRoom();
        LockUpForNight();
    } else {
        SetCurrentRoom(Outside);
    }
    // Must come before SetPlayerMiningState, which reads the _cameraShowing that ShowRoom and
    // ShowMine change.
    SetShowStates();
    SetPlayerMiningState();
}

void PrisonRoom::LockUpForNight() {
    const PersistManager& record = *PersistManager::Instance();
    if (!(record.IsNight() || record.IsGonnaBeNight()) || Player().PlayerRoomState() != Room) return;

    const engine::Vector3 position = Player().GetTransform().Position();
    engine::Vector3 inside = door->snapPoint->Position();
    // Taking the player's height makes the distance below a horizontal one and keeps a warp on his
    // level.
    inside.y = position.y;
    // A player close to the snap point is moved onto it before the door shuts; farther away he
    // stays where he is. The door closes either way.
    if (engine::Distance(position, inside) < GameSettings::Current()->roomSettings.snapDistance)
        Player().WarpAgent(inside);
    door->ForceClose();
}

void PrisonRoom::OnRoomExit(RoomPartType roomPartType) {
    if (std::erase(_parts, roomPartType) == 0) return;

    // The tunnel lies below every trigger, and still counts as the mine.
    if (IsInside(Mine) || (_currentRoomType == Mine && _parts.empty())) {
        SetCurrentRoom(Mine);
    } else {
        SetCurrentRoom(IsInside(Room) ? Room : Outside);
    }
    // When the mine is the last trigger left, the player is in the tunnel, so the mine's visuals
    // stay on.
    if (roomPartType != Mine || !_parts.empty()) SetVisuals(roomPartType, false);
    SetShowStates();
    SetPlayerMiningState();
}

bool PrisonRoom::SetCurrentRoom(RoomPartType type) {
    // Returning early also protects _lastVisitedRoomType, which would otherwise become equal to
    // the current type and lose where the player came from.
    if (type == _currentRoomType) return false;
    _lastVisitedRoomType = std::exchange(_currentRoomType, type);
    Player().SetRoom(type);
    if (type == Room) PrisonLevelController::onRoomTypeChanged.Raise(*this);
    if (type == Mine) CameraManager::Instance()->RotateCameraInstant(*mineRotator);
    return true;
}

void PrisonRoom::SetVisuals(RoomPartType roomPartType, bool state) {
    if (const auto part = FindPart(roomPartType)) part->SetVisuals(state);
}

void PrisonRoom::SetShowStates() {
    // Stops a ride still under way before another may start, as when the player turns round
    // between room and mine.
    Dolly().KillProcess();
    if (_currentRoomType == Mine && _lastVisitedRoomType == Room) ShowMine();
    if (_currentRoomType == Room && _lastVisitedRoomType == Mine) ShowRoom();

    if (const auto part = FindPart(_currentRoomType)) part->SetAllActivity(true);
    // A type without a part, such as Outside in a cell that has just Room and Mine, is skipped by
    // both lookups.
    if (const auto part = FindPart(_lastVisitedRoomType)) part->SetAllActivity(false);
}

void PrisonRoom::ShowRoom() {
    if (_cameraShowing == _currentRoomType) return;
    // During a fight the camera does not ride, but the view is still recorded as Room, so that
    // SetPlayerMiningState can turn mining off.
    if (!Player().isFighting) RideTo(Room);
    _cameraShowing = Room;
}

void PrisonRoom::ShowMine() {
    if (_cameraShowing == _currentRoomType) return;
    RideTo(Mine);
    PrisonLevelController::Instance()->UpgradePopup()->Show();

    // Relies on the Mine part being there: the current type becomes Mine only after that part's
    // trigger has reported.
    const RoomPart& mine = *FindPart(Mine);
    Player().Snap(mine.snapPoint->Position(), mine.snapPoint->EulerAngles(), 0, 0, 0, 0, 0, engine::Ease::Linear, true,
                  false);
    Player().SetRigidbodyConstraints(mine.freezeConstraints);
    _cameraShowing = Mine;
}

void PrisonRoom::RideTo(RoomPartType view) {
    const engine::Ref<RoomPart> part = FindPart(view);
    // The lambda holds its own copy of the part reference, so it does not depend on this
    // function's local still existing when the camera starts.
    Dolly().ShowTarget(
        Player().GetTransform(), view == Mine, [part] { part->StartCamera(); }, part->virtualCameraGroup.cam);
    SetDollyPositions();
}

void PrisonRoom::SetDollyPositions() {
    // The order is always room, midpoint, mine, whichever way the ride goes; the direction is
    // given to ShowTarget. Both parts must exist.
    Dolly().SetTriplePointPositions(FindPart(Room)->CameraTransform(), midPoint, FindPart(Mine)->CameraTransform(),
                                    true);
}

void PrisonRoom::SetPlayerMiningState() {
    // Either one keeps mining on. On a step from Mine to Room, ShowRoom has already set
    // _cameraShowing to Room, so both tests fail and mining stops.
    Player().EnableMining(_currentRoomType == Mine || _cameraShowing == Mine, false);
}

}  // namespace game

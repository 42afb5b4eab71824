// The guard's checks, the catch, the restart, and the spots that guards and inmates ask for.
#include "digging/level/prison_level_controller.h"

#include <stdexcept>

#include "digging/ladders/ladder_controller.h"
#include "digging/level/mining_canvas_controller.h"
#include "digging/level/prison_level.h"
#include "engine/engine.h"
#include "engine/navigation/nav_agent.h"
#include "foundation/extensions/distance_finder.h"
#include "foundation/extensions/list_extensions.h"
#include "foundation/levels/level_references.h"
#include "foundation/saving/persist_manager.h"
#include "foundation/scenes/scene_loader.h"
#include "foundation/scenes/screen_fader.h"
#include "foundation/settings/game_settings.h"
#include "foundation/states/game_state_invoker.h"
#include "foundation/states/game_state_listener.h"
#include "prison/day_cycle/day_cycle_manager.h"
#include "prison/npc/guard_brain.h"
#include "prison/npc/prison_interactable_object.h"
#include "prison/player/player_brain.h"
#include "prison/rooms/prison_room.h"

namespace game {
namespace {

constexpr float kCanvasHideDelay = 2.5f;
constexpr float kCaughtDuration = 7.5f;
constexpr float kRestartFade = 1;

}  // namespace

// Needs at least one active guard; at() throws on an empty list.
engine::Ref<GuardBrain> PrisonLevelController::CheckerGuard() const { return activeGuards.at(0); }

// Chooses the check by the part of a room the player is in. Inside a room, the guard goes to the
// saved cell's check point, whichever cell the player is in. Each case returns, so the throw is
// reached only by a value that has no case.
void PrisonLevelController::CheckGuardByRoom() {
    switch (levelReferences->playerBrain->PlayerRoomState()) {
        case RoomPartType::Outside: CheckerGuard()->CheckOutside(); return;
        case RoomPartType::Room:
            CheckerGuard()->CheckPrisonRoom(*GetCurrentRoom()->guardCheckPoint);
            OnGuardAlmostCaughtPlayer.Raise();
            return;
        case RoomPartType::Mine: CheckMine(); return;
    }
    throw std::out_of_range("The player is in no known part of a room.");
}

void PrisonLevelController::CheckMine() {
    miningCanvasController->SetCanvasState(false, kCanvasHideDelay);

    const auto room = GetCurrentRoom();
    const engine::Vector3 player = levelReferences->playerAgent->GetTransform().Position();
    const float distance = engine::Distance(player, room->miningPoint->Position());
    // The forced state wins over the distance. If the limit were 10, a player 8 away from the
    // mining point would bring the guard to the cell, and one 12 away would bring him along the
    // tunnel. A distance equal to the limit counts as far.
    if (CheckRoomForced() || distance < GameSettings::Current()->miningSettings.caughtAnimationDistance) {
        CheckerGuard()->CheckPrisonRoomMine(*room->guardCheckPoint,
                                            room->GetInteractableObject(BehaviourAnimationType::CheckInsideOfMine));
    } else {
        // The cell is out of sight, so the guard comes along the tunnel.
        CheckerGuard()->CheckPrisonRoomMine(*levelReferences->guardWarpPoint,
                                            levelReferences->miningFollowerInteractableObject);
    }
}

bool PrisonLevelController::CheckRoomForced() const { return checkRoomListener->IsStateActive(); }

// The controller's own position serves as the guard's parking place, so moving this object in the
// scene moves that place too.
void PrisonLevelController::WarpGuardAway() {
    const auto guard = CheckerGuard();
    guard->WarpAgent(GetTransform().Position());
    guard->SetBehaviour(BehaviourAnimationType::Thinking, false);
}

void PrisonLevelController::InvokePlayerCaught() { OnGuardCaughtPlayer.Raise(); }

void PrisonLevelController::InvokeCaughtState() { StartRoutine(CaughtRoutine()); }

// Holds the caught state for 7.5 seconds. It runs as a routine, so the caller of InvokeCaughtState
// does not wait for it.
engine::Routine PrisonLevelController::CaughtRoutine() {
    playerCaughtInvoker->SetActiveState(true);
    co_await engine::Seconds(kCaughtDuration);
    playerCaughtInvoker->SetActiveState(false);
}

// The blocks are restored before the event is raised, so its listeners see the tunnel as it is
// after the catch.
void PrisonLevelController::RestartBlocks() {
    prisonLevel->OnRestart(*GetCurrentRoom());
    onCaught.Raise();
}

void PrisonLevelController::ResetLadder(float duration) { StartRoutine(ResetLadderRoutine(duration)); }

engine::Routine PrisonLevelController::ResetLadderRoutine(float duration) {
    co_await engine::Seconds(duration);
    // The room is looked up after the wait, not before it. If another cell is claimed during the
    // delay, that cell's ladder is reset.
    GetCurrentRoom()->ladderController->Reset();
}

// Uses FindRoom and not GetCurrentRoom, so an id that names no room ends the restart without a
// blink and without rewriting the record. The blocks are not restored here; RestartBlocks does
// that.
void PrisonLevelController::OnRestart() {
    const auto room = FindRoom(PersistManager::Instance()->PrisonLevelData().roomIndex);
    if (!room) return;

    // The callback holds copies of the two references instead of this, because it may run after
    // the controller is gone. The room is therefore tested a second time inside.
    SceneLoader::Instance()->screenFader->Blink(kRestartFade, [room, clock = dayCycleManager] {
        // The fader outlives the level.
        if (!room) return;
        // The timer is changed before onRestart is raised, so listeners that send the player back
        // to his cell run after it. The ladder is reset last.
        clock->ChangeTimerState(false);
        onRestart.Raise(*room);
        room->ladderController->Reset();
    });
}

// Spots.

bool PrisonLevelController::IsInteractableValid(BehaviourAnimationType type,
                                                engine::Ref<PrisonInteractableObject> interactable) {
    // The null test must stay first, since the tests after it read through the reference.
    return interactable && interactable->type == type && !interactable->IsTaken() && !interactable->isDisabled;
}

// Filters a copy, so interactableObjects keeps the taken and disabled spots, which may become
// valid again by the next request.
std::vector<engine::Ref<PrisonInteractableObject>> PrisonLevelController::ValidInteractables(
    BehaviourAnimationType type) const {
    auto spots = interactableObjects;
    std::erase_if(spots, [type](const auto& spot) { return !IsInteractableValid(type, spot); });
    return spots;
}

// Filtering comes before measuring, so a taken spot nearby can't win over a free one farther off.
engine::Ref<PrisonInteractableObject> PrisonLevelController::GetClosestInteractableObject(
    const CharacterBrainBase& character, BehaviourAnimationType type) const {
    return DistanceFinder::GetClosestItem(character.GetTransform().Position(), ValidInteractables(type));
}

// The character plays no part in the choice. An empty result is handled here, so callers get an
// empty reference when no spot of this type is free.
engine::Ref<PrisonInteractableObject> PrisonLevelController::GetRandomInteractableObject(
    const CharacterBrainBase&, BehaviourAnimationType type) const {
    const auto spots = ValidInteractables(type);
    return spots.empty() ? nullptr : KelvoStudio::ListExtensions::RandomElement(spots);
}

}  // namespace game

/*
 * Opens a door while its trigger holds at least one admitted collider and shuts it when the last
 * one goes. Entering and leaving edit the list of colliders, and CheckDoorsActivity then sends
 * hints, plays the sound and has SetState recount. A lock stops the recount but not the list, so
 * that unlocking can open the door to those already waiting. Openers, when there are any, shut out
 * other characters.
 */
#include "prison/doors/idle_door.h"

#include <algorithm>

#include "digging/level/level_data_helper.h"
#include "digging/level/prison_level_controller.h"
#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/physics/collider.h"
#include "foundation/levels/level_references.h"
#include "foundation/saving/persist_manager.h"
#include "foundation/settings/game_settings.h"
#include "presentation/audio/sound_manager.h"
#include "presentation/panels/info_panel.h"
#include "prison/player/player_brain.h"
#include "prison/rooms/prison_room.h"
#include "quests/core/quest_controller.h"
#include "quests/core/quest_item.h"

namespace game {
namespace {

constexpr engine::AnimationId kBlend = "Blend";

const RoomSettings& Settings() { return GameSettings::Current()->roomSettings; }

bool IsNight() { return PersistManager::Instance()->IsNight(); }

// False for an empty list, so a level without quests gives no reminder.
bool HasUnfinishedQuest() {
    return std::ranges::any_of(LevelReferences::Instance()->questItems,
                               [](const auto& item) { return !item->QuestCompleted(); });
}

}  // namespace

bool IdleDoor::IsCloseToSnap(engine::Vector3 position) const {
    return engine::Distance(position, snapPoint->Position()) <= Settings().snapDistance;
}

void IdleDoor::SetDisable(bool state) {
    _aiDisabled = state;
    SetOpenObstacles(state);
    // Whoever has been waiting at the door would otherwise walk through it while it is shut.
    if (!state && !_currentState && !_colliders.empty()) SetState();
}

void IdleDoor::SetOpenObstacles(bool state) {
    for (const auto& obstacle : openObstacles) obstacle->SetEnabled(state);
}

void IdleDoor::SetPlayerObstacle(bool state) {
    playerObstacle->GetTransform().SetParent(GetTransform().Parent().Get());
    playerObstacle->SetActive(state);
}

void IdleDoor::SetPlayerObstacle2(bool state) { playerObstacle2->SetActive(state); }

void IdleDoor::AddOpener(engine::Ref<CharacterBrainBase> brain) {
    if (std::ranges::count(_doorOpeners, brain) == 0) _doorOpeners.push_back(brain);
}

void IdleDoor::RemoveOpener(engine::Ref<CharacterBrainBase> brain) { std::erase(_doorOpeners, brain); }

bool IdleDoor::IsOwnDoor() const { return PrisonLevelController::Instance()->GetCurrentRoom()->door == this; }

void IdleDoor::AllowOwnInfo(bool state) {
    if (IsOwnDoor()) canShowInfo = state;
}

// The lock comes last because CheckDoorsActivity does not shut a locked door. A door that was
// locked while open is still open after that call, and the check of _currentState shuts it.
void IdleDoor::ForceClose() {
    _colliders.clear();
    CheckDoorsActivity(false, false, false);
    if (_currentState) SetState();
    SetDisable(true);
}

void IdleDoor::Force(bool state) {
    // Cleared first, so that unlocking finds nobody waiting and SetBlend alone moves the door.
    _colliders.clear();
    SetDisable(!state);
    SetBlend(state);
}

void IdleDoor::DestroyCollider() { engine::Destroy(*collider); }

// A collider without a brain always passes, and with no openers everybody does.
bool IdleDoor::TriggerDisabled(const engine::Collider& other) const {
    const auto brain = other.GetComponent<CharacterBrainBase>();
    return HasPrisonerBrain() && brain && std::ranges::count(_doorOpeners, brain) == 0;
}

void IdleDoor::OnTriggerEnter(engine::Collider& other) {
    if (TriggerDisabled(other)) return;
    const auto player = other.GetComponent<PlayerBrain>();
    // By day the player can always get out of a cell.
    if (player && _aiDisabled && !IsNight() && player->PlayerRoomState() == RoomPartType::Room) SetDisable(false);
    // Added after the unlock: were the player already listed, SetDisable would open the door and
    // CheckDoorsActivity would raise onDoorToggle a second time.
    _colliders.emplace_back(other);
    CheckDoorsActivity(true, true, static_cast<bool>(player));
}

void IdleDoor::OnTriggerExit(engine::Collider& other) {
    if (TriggerDisabled(other)) {
        // It may have come in before an inmate took hold of the door.
        if (std::erase(_colliders, engine::Ref<engine::Collider>(other)) > 0) CheckDoorsActivity(false, false, false);
        return;
    }

    const bool isPlayer = static_cast<bool>(other.GetComponent<PlayerBrain>());
    if (isPlayer && LevelDataHelper::CurrentLevelData().canInvokeDoorEvent && IsOwnDoor()) {
        QuestController::OnEnterRoom.Raise();
    }
    std::erase(_colliders, engine::Ref<engine::Collider>(other));
    onTriggerExit.Raise(*this, other.GetComponent<CharacterBrainBase>());
    CheckDoorsActivity(true, false, isPlayer);
}

void IdleDoor::CheckDoorsActivity(bool throwEvent, bool state, bool isPlayer) {
    // On entering, the hint is for a locked door only; on leaving it is withdrawn even if the door
    // has been unlocked meanwhile.
    if (_aiDisabled || !state) ShowInfo(throwEvent, state, isPlayer);
    if (_aiDisabled) return;
    if (isPlayer) SoundManager::Instance()->PlaySound(clip);
    SetState();
}

void IdleDoor::SetState() {
    // Somebody who is destroyed in the doorway never leaves it.
    std::erase_if(_colliders, [](const auto& inside) { return !inside; });
    _currentState = !_colliders.empty();
    // Raised on each recount, changed or not: when one of two people leaves, it is raised with
    // true again.
    onDoorToggle.Raise(_currentState, *this);
    SetBlend(_currentState);
}

// The tween starts from the present blend, so a door turned back at 0.4 goes from 0.4 to 0, over
// the full duration. The earlier tween is killed first, or both would write the blend.
void IdleDoor::SetBlend(bool open) {
    engine::tween::Kill(GetObject());
    engine::tween::Between(this, _blend, open ? 1 : 0, duration, [this](float blend) {
        _blend = blend;
        animator->SetFloat(kBlend, blend);
    }).Id(GetObject());
}

void IdleDoor::ShowInfo(bool throwEvent, bool state, bool isPlayer) const {
    if (!isPlayer || !canShowInfo) return;
    // With state false this sends false even while quests are unfinished, which takes the reminder
    // down when the player leaves.
    if (!isPersonelDoor) return SendInfo(Settings().finishYourQuestText, state && HasUnfinishedQuest());
    if (!throwEvent) return;
    if (!isSelected) return SendInfo(Settings().roomEnterMessageNight, state);
    SendInfo(IsNight() ? Settings().roomExitMessage : Settings().roomEnterMessage, state);
}

void IdleDoor::SendInfo(const std::string& text, bool state) const {
    InfoPanel::OnShowInfo.Raise(text, true, state, GetTransform().Position());
}

}  // namespace game

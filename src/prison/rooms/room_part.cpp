/*
 * Reports the player's steps in and out of one part of a cell, and runs that part's camera,
 * animations and fading. PrisonRoom listens to the trigger events and answers with SetAllActivity
 * and SetVisuals, which act only on a change. A Mine part also keeps a zone, made of a marker and
 * a trigger area, that follows mining, quests, night and room claims. The marker and the area are
 * switched separately, so one can be on while the other is off.
 */
#include "prison/rooms/room_part.h"

#include "digging/level/prison_level_controller.h"
#include "engine/animation/animator.h"
#include "engine/camera/virtual_camera.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "foundation/levels/level_extensions.h"
#include "foundation/levels/level_references.h"
#include "foundation/managers/environment_manager.h"
#include "foundation/saving/persist_manager.h"
#include "foundation/settings/game_settings.h"
#include "presentation/camera/camera_order.h"
#include "presentation/effects/fade_item.h"
#include "prison/day_cycle/day_cycle_manager.h"
#include "prison/day_cycle/day_helper.h"
#include "prison/player/player_brain.h"
#include "prison/rooms/prison_room.h"
#include "quests/core/quest_controller.h"

namespace game {
namespace {

constexpr engine::AnimationId kAnim = "Anim";
constexpr float kShutAgainDelay = 0.2f;

}  // namespace

void RoomPart::OnEnable() {
    _room = GetComponentInParent<PrisonRoom>();
    // Only a mine has a zone to look after, so the other types stop before the subscriptions. The
    // zone starts closed until one of these events opens it.
    if (roomPartType != RoomPartType::Mine) return;
    SetZoneState(false);
    PlayerBrain::OnMiningStatusChanged.Add(this, &RoomPart::OnMiningStatusChanged);
    QuestController::onQuestSelected.Add(this, &RoomPart::OnQuestSelected);
    DayCycleManager::onDayGonnaChange.Add(this, &RoomPart::DisableZoneOnNightEnding);
    DayCycleManager::onDayChanged.Add(this, &RoomPart::EnableZoneOnNightStarted);
    PrisonLevelController::OnRoomClaimed.Add(this, &RoomPart::OnRoomClaimedSetZoneState);
    PrisonLevelController::OnRoomsInit.Add(this, &RoomPart::LoadZoneActivity);
}

void RoomPart::OnDisable() {
    PlayerBrain::OnMiningStatusChanged.RemoveAll(this);
    QuestController::onQuestSelected.RemoveAll(this);
    DayCycleManager::onDayGonnaChange.RemoveAll(this);
    DayCycleManager::onDayChanged.RemoveAll(this);
    PrisonLevelController::OnRoomClaimed.RemoveAll(this);
    PrisonLevelController::OnRoomsInit.RemoveAll(this);
}

void RoomPart::Init(PrisonLevelController& prisonLevelController) {
    // Shows the marker if this is the player's own cell. Parts without a zone come through here
    // too and are left alone.
    LoadMiningShowState(false);
    switch (roomPartType) {
        case RoomPartType::Outside: return;
        case RoomPartType::Room: return InitCamera(LevelReferences::Instance()->playerFollower);
        // The mine uses the level's mining camera in place of an authored one, so CameraTransform
        // cannot be relied on for a mine before Init.
        case RoomPartType::Mine: virtualCameraGroup.cam = prisonLevelController.MiningCam(); return;
    }
    throw std::out_of_range("a room part is Outside, Room or Mine");
}

void RoomPart::OnTriggerEnter(engine::Collider&) {
    // The flag mutes entry and exit alike, so while it is set the cell's list of parts does not
    // change.
    if (!_triggerDisabled) onEnter.Raise(roomPartType);
}

void RoomPart::OnTriggerExit(engine::Collider&) {
    if (!_triggerDisabled) onExit.Raise(roomPartType);
}

engine::Ref<engine::Transform> RoomPart::CameraTransform() const { return virtualCameraGroup.cam->GetTransform(); }

void RoomPart::InitCamera(engine::Ref<engine::Transform> target) {
    if (virtualCameraGroup.playerLookAt) virtualCameraGroup.cam->lookAt = target;
    if (virtualCameraGroup.playerFollow) virtualCameraGroup.cam->follow = target;
}

void RoomPart::SetCamera(bool state) {
    const int order = CameraOrder::RoomCameraOrder(roomPartType);
    // If the order is 5, the camera gets 5 when on and -5 when off, which puts it below any camera
    // with a positive priority.
    virtualCameraGroup.cam->SetPriority(state ? order : -order);
}

void RoomPart::SetAllActivity(bool state) {
    if (SetAvailable(state)) SetCamera(state);
}

// Stores the new state and tells whether it differs from the old one. From false, a first call
// with true returns true and a second returns false, so SetCamera is not repeated.
bool RoomPart::SetAvailable(bool state) { return std::exchange(_isAvailable, state) != state; }

void RoomPart::SetVisuals(bool state) {
    if (std::exchange(_visualsActive, state) != state) SetAnimatorsPlay(state);
}

void RoomPart::SetAnimatorsPlay(bool state) {
    for (const auto& animator : animators) animator->SetBool(kAnim, state);
}

void RoomPart::SetFade(bool state) {
    // A part without fade items leaves the environment's plane alone as well.
    if (fadeItems.empty()) return;
    for (const auto& item : fadeItems) item->SetFade(state, GameSettings::Current()->roomSettings.fadeDuration);
    EnvironmentManager::Instance()->FadePlane(state);
}

void RoomPart::ShowRenderers() {
    for (const auto& item : fadeItems) item->SetFadeInstant(true);
}

// Searches the whole cell and not just this part, so the fade covers its other parts too.
void RoomPart::GetFadeItems() { fadeItems = GetComponentInParent<PrisonRoom>()->GetComponentsInChildren<FadeItem>(); }

void RoomPart::SetZoneShowing(bool state) { zone->GetObject().SetActive(state); }

// Switches the marker and the trigger area together. SetZoneShowing touches the marker alone, and
// the area keeps its state.
void RoomPart::SetZoneState(bool state) {
    SetZoneShowing(state);
    zoneTriggerArea->SetEnabled(state);
}

void RoomPart::ZoneParentSetActive(bool state) { zone->GetObject().Parent()->SetActive(state); }

// The grandparent is a switch separate from the marker's own: LoadZoneActivity uses it to turn the
// zone's surroundings on in the player's cell and off in the others.
void RoomPart::ZoneParent2SetActive(bool state) { zone->GetObject().Parent()->Parent()->SetActive(state); }

// Leaves the marker's direct parent as it is; ZoneParentSetActive is the switch for that one.
void RoomPart::SetZoneAndParentActive() {
    SetZoneShowing(true);
    ZoneParent2SetActive(true);
}

bool RoomPart::IsOwnCell() const { return PrisonLevelController::Instance()->GetCurrentRoom() == _room; }

void RoomPart::LoadMiningShowState(bool state) {
    // Only a mine needs a marker.
    if (zone && IsOwnCell()) SetZoneShowing(!state);
}

void RoomPart::LoadZoneActivity() { ZoneParent2SetActive(IsOwnCell()); }

void RoomPart::OnMiningStatusChanged(bool state) {
    // Fading happens in every cell whose mine has fade items, while the marker below changes in
    // the player's own cell only.
    SetFade(state);
    LoadMiningShowState(state);
}

void RoomPart::OnQuestSelected() { StartRoutine(QuestSelectRoutine()); }

engine::Routine RoomPart::QuestSelectRoutine() {
    SetZoneState(false);
    // The day's first quest comes together with changes that show the marker again.
    co_await engine::Seconds(kShutAgainDelay);
    // Closes the zone a second time, to undo whatever opened it during the delay.
    SetZoneState(false);
}

void RoomPart::OnRoomClaimedSetZoneState() {
    // Done by day as well, since the player's cell may just have changed; the rest matters only at
    // night.
    LoadZoneActivity();
    if (!PersistManager::Instance()->IsNight()) return;
    if (IsOwnCell()) {
        SetZoneState(true);
    } else {
        // Hides the marker but leaves the trigger area as it was.
        SetZoneShowing(false);
    }
}

void RoomPart::EnableZoneOnNightStarted(bool isDay) {
    if (isDay) return;
    // On the very first night the tutorial decides when the marker shows.
    const bool isPastFirstNight = LevelExtensions::IsUnlocked(SceneType::Dig2) || DayHelper::TotalDayCount() > 1;
    // With Dig2 locked, a day count of 1 leaves the marker alone and a count of 2 shows it. Once
    // Dig2 is unlocked the count no longer matters.
    if (IsOwnCell() && isPastFirstNight) SetZoneAndParentActive();
    // Not tied to the marker: the area opens on every night, the first included, and in other
    // cells as well as the player's.
    zoneTriggerArea->SetEnabled(true);
}

void RoomPart::DisableZoneOnNightEnding(bool state) {
    if (state) {
        SetZoneState(false);
    } else {
        // The argument answers isDay, so false takes the night path and opens the zone.
        EnableZoneOnNightStarted(false);
    }
}

}  // namespace game

/*
 * Stands a timed reward on a level point and keeps that point marked as occupied while it is
 * there. A show chooses the point and moves the item, and a hide lets the point go. An interval
 * timer checks whether the item is out of view and may move it to another point, which runs as a
 * hide and a show with _isJumping raised. Zone events open and close the popup and set _zoneState,
 * which decides whether the hide timer is paused.
 */
#include "shop/rewards/world/reward_item_world.h"

#include <stdexcept>

#include "digging/level/level_data_helper.h"
#include "engine/world/scene_object.h"
#include "engine/world/transform.h"
#include "foundation/camera/visibility_checker.h"
#include "foundation/levels/level_references.h"
#include "foundation/scenes/scene_loader.h"
#include "foundation/timers/timer_element.h"
#include "idle/zones/wait_zone.h"
#include "shop/rewards/reward_manager.h"
#include "shop/rewards/reward_point.h"
#include "shop/rewards/world/scale_display.h"

namespace game {
namespace {

/// A hop needs this much of the shown time left, or the item would vanish soon after landing.
constexpr float kMinimumHopTime = 3;

}  // namespace

bool RewardItemWorld::IsShowing() const {
    return worldRefs && worldRefs->scaleDisplay && worldRefs->scaleDisplay->IsShowing();
}

// The point found here only proves that one can be had. It is neither kept nor occupied, and
// SetTransformValues searches again at the show.
bool RewardItemWorld::CanShow() {
    engine::Ref<RewardPoint> point;
    return BaseRewardItem::CanShow() && GetPoint(point);
}

// Clears the output first, so every early false leaves it empty. The search starts from the
// player's position, or from the item's own when there is no player.
bool RewardItemWorld::GetPoint(engine::Ref<RewardPoint>& point) {
    point = {};
    if (!SceneLoader::IsLevelLoaded() || !RewardManager::HasInstance()) return false;
    const engine::Ref<RewardPointController> controller = RewardManager::Instance()->PointController();
    if (!controller) return false;
    const engine::Ref<engine::Transform> player = LevelReferences::HasInstance()
                                                      ? LevelReferences::Instance()->playerTransform
                                                      : engine::Ref<engine::Transform>();
    const engine::Vector3 from = player ? player->Position() : GetTransform().Position();
    return controller->GetRewardPoint(from, IDHolder(), point);
}

void RewardItemWorld::TryJump(bool found, engine::Ref<RewardPoint> point) {
    // Refused while _isJumping is up, so a hop must lower the flag before it takes its new point.
    if (_isJumping || !found || !point) return;
    rewardPoint = point;
    SetPointOccupy(true);
    GetTransform().SetPosition(point->GetTransform().Position());
}

void RewardItemWorld::SetTransformValues() {
    engine::Ref<RewardPoint> point;
    const bool found = GetPoint(point);
    TryJump(found, point);
    // Runs even when no point was found: the item then stays where it was, but its body still gets
    // the level's offset and turn.
    LoadLevelData();
}

// An all-zero turn, as a level without one has, counts as none.
void RewardItemWorld::LoadLevelData() {
    if (!worldRefs || !LevelDataHelper::HasInstance()) return;
    const IdleLevelData& level = LevelDataHelper::CurrentLevelData();
    engine::Transform& body = worldRefs->GetTransform();
    body.SetLocalPosition(level.rewardLocalPosition);
    const engine::Quaternion turn = level.rewardLocalRotation;
    const bool none = turn.x == 0 && turn.y == 0 && turn.z == 0 && turn.w == 0;
    body.SetLocalRotation(none ? engine::kIdentity : turn);
}

void RewardItemWorld::SetPointOccupy(bool state) {
    if (rewardPoint) rewardPoint->SetOccupied(state);
}

void RewardItemWorld::SetActiveZone(bool state) {
    if (!worldRefs || !worldRefs->waitZone) return;
    WaitZone& zone = *worldRefs->waitZone;
    zone.disabled = !state;
    zone.SetEnabled(state);
}

void RewardItemWorld::SetShow(bool state, bool animated) {
    // The old point is released before a new one is sought, so a repeated show does not leave it
    // occupied. In a hop the timer handler has already released it.
    if (!_isJumping) SetPointOccupy(false);
    SetActiveZone(state);
    if (worldRefs && worldRefs->waitZone) worldRefs->waitZone->Reset();
    if (worldRefs && worldRefs->scaleDisplay) worldRefs->scaleDisplay->SetActivity(state, animated);
    // A visit to the zone from an earlier showing is forgotten, or it would keep the hide timer
    // paused.
    _zoneState = ZoneState::CharacterExit;
    if (state) {
        // In a hop GetNewPoint places the item itself, once both show changes are through.
        if (!_isJumping) SetTransformValues();
        if (worldRefs) worldRefs->openingEffects.PlayAnims();
    } else {
        // Dropped only now, since the release at the top needs it.
        rewardPoint = {};
    }
    // Comes last because the pause test reads the zone state set above.
    UpdateHideTimerState();
}

void RewardItemWorld::Subscribe() {
    BaseRewardItem::Subscribe();
    if (_worldSubscribed) return;
    _worldSubscribed = true;
    if (worldRefs && worldRefs->waitZone) worldRefs->waitZone->onZoneAction.Add(this, &RewardItemWorld::OnZoneAction);
    if (baseRefs && baseRefs->hideIntervalTimer) {
        baseRefs->hideIntervalTimer->onTimerFinished.Add(this, &RewardItemWorld::OnFadeIntervalTimerFinished);
    }
}

void RewardItemWorld::UnSubscribe() {
    BaseRewardItem::UnSubscribe();
    if (!_worldSubscribed) return;
    _worldSubscribed = false;
    if (worldRefs && worldRefs->waitZone) {
        worldRefs->waitZone->onZoneAction.Remove(this, &RewardItemWorld::OnZoneAction);
    }
    if (baseRefs && baseRefs->hideIntervalTimer) {
        baseRefs->hideIntervalTimer->onTimerFinished.Remove(this, &RewardItemWorld::OnFadeIntervalTimerFinished);
    }
}

void RewardItemWorld::OnZoneAction(const ZoneAction& zoneAction) {
    switch (zoneAction.zoneState) {
        case ZoneState::Idle:
        case ZoneState::CharacterEnter:
        case ZoneState::CharacterStay: break;
        case ZoneState::CharacterExit: baseRefs->HidePopup(true); break;
        case ZoneState::ReadyForAction:
            if (baseRefs->uiRefs && baseRefs->uiRefs->panel) baseRefs->uiRefs->panel->SetActivity(true, true);
            break;
        default: throw std::out_of_range("zoneState");
    }
    // Stored before the timer update, which reads it through IsHideTimerPaused. An unknown state
    // throws above and leaves the old one in place.
    _zoneState = zoneAction.zoneState;
    UpdateHideTimerState();
}

// The time runs on neither while the popup is open nor while the player stands at the item.
bool RewardItemWorld::IsHideTimerPaused() const {
    return BaseRewardItem::IsHideTimerPaused() || _zoneState == ZoneState::CharacterEnter ||
           _zoneState == ZoneState::CharacterStay || _zoneState == ZoneState::ReadyForAction;
}

void RewardItemWorld::OnAdCompleteSuccess() {
    // The zone goes off before the base class finishes the claim, so it is already closed during
    // that work.
    SetActiveZone(false);
    BaseRewardItem::OnAdCompleteSuccess();
}

void RewardItemWorld::OnSceneWillChange(SceneType sceneType) {
    BaseRewardItem::OnSceneWillChange(sceneType);
    LoadLevelData();
}

void RewardItemWorld::OnFadeIntervalTimerFinished() {
    // Without a level's camera there is nobody to hop towards.
    const bool seen = !LevelReferences::HasInstance() ||
                      VisibilityChecker::IsVisible(worldRefs ? worldRefs->GetTransform() : GetTransform());
    // An unseen item with exactly 3 seconds left may still hop; with 2.5 left it stays.
    if (baseRefs->hideTimer->Countdown() >= kMinimumHopTime && !seen) {
        // Released for the search and occupied again below, whether the item hopped or stayed.
        // When the search gives back the same point, nothing is hidden or shown.
        SetPointOccupy(false);
        engine::Ref<RewardPoint> point;
        if (GetPoint(point) && point != rewardPoint) GetNewPoint(point);
        SetPointOccupy(true);
    }
    // Started again after every check, hop or not, so that the checks go on.
    SetHideIntervalTimer(true);
}

// A hop counts as a hide and a new show.
void RewardItemWorld::GetNewPoint(engine::Ref<RewardPoint> point) {
    // While the flag is up, SetShow neither releases nor picks a point. The hide also clears
    // rewardPoint, so the new point travels in the parameter and is taken only after the flag is
    // down.
    _isJumping = true;
    SetShowState(false, false);
    SetShowState(true, true);
    SendEvent("reward", "show");
    _isJumping = false;
    TryJump(true, point);
    LoadLevelData();
}

}  // namespace game

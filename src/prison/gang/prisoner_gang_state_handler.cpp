/*
 * Makes an inmate follow the player while a selected gang member has his look. A selection event
 * sets his reference and indicators, and these together with the follow listener decide whether
 * the brain is given the follow behaviour. MoveToPlayer then steers the agent towards a point from
 * that reference, so a selection must have come first. Deselection starts a timed lock.
 */
#include "prison/gang/prisoner_gang_state_handler.h"

#include "digging/level/level_data_helper.h"
#include "digging/level/prison_level_controller.h"
#include "engine/engine.h"
#include "engine/navigation/nav_agent.h"
#include "foundation/scenes/scene_loader.h"
#include "foundation/states/game_state_listener.h"
#include "idle/appearance/appearance_attribute_group.h"
#include "prison/gang/gang_character_selection_controller.h"
#include "prison/gang/gang_indicators.h"
#include "prison/gang/gang_references.h"
#include "prison/npc/prisoner_brain.h"

namespace game {
namespace {

constexpr float kSelectLockDuration = 3;

// Levels with an enabled prison level controller supply the references through it; others use the
// singleton.
engine::Ref<GangLevelReferenceManager> References() {
    if (!LevelDataHelper::CurrentLevelData().prisonLevelControllerEnabled) return GangLevelReferenceManager::Instance();
    return PrisonLevelController::Instance()->gangLevelReferenceManager;
}

}  // namespace

void PrisonerGangStateHandler::Init() {
    gangIndicatorController->Init();
    if (moppingIndicatorController) moppingIndicatorController->Init();
    GangCharacterSelectionController::OnCharactersSelect.Add(this, &PrisonerGangStateHandler::OnCharacterSelect);
    followPlayerListener->onStateUpdated.Add(this, &PrisonerGangStateHandler::OnStateChanged);
}

// The selection event is static and outlives this component, so it must let go of it here. The
// listener may already have been destroyed, hence the check.
void PrisonerGangStateHandler::OnDestroy() {
    GangCharacterSelectionController::OnCharactersSelect.RemoveAll(this);
    if (followPlayerListener) followPlayerListener->onStateUpdated.RemoveAll(this);
}

// Selection.

bool PrisonerGangStateHandler::IsDataFound(const GangMembers& members, const std::string& id) {
    return std::ranges::any_of(members, [&id](const auto& each) { return each->AppearanceAttributeGroup().id == id; });
}

bool PrisonerGangStateHandler::IsGangIndicatorActive() const { return gangIndicatorController->IsActive(); }

void PrisonerGangStateHandler::OnCharacterSelect(const GangMembers& members) {
    if (IsDataFound(members, brain->appearanceAttributeGroup->id)) {
        _gangRef = References()->GetReference();
        // The indicator doubles as the record of being selected. It must be switched on before
        // LoadFollowBehaviour, which reads it through CanFollowPlayer.
        gangIndicatorController->SetActivity(true);
        LoadFollowBehaviour();
        return;
    }
    // Only a change from selected to deselected starts the lock, so this must be read before the
    // indicator is switched off below.
    if (IsGangIndicatorActive()) {
        // An earlier timer would end a newer lock too soon: with deselections at 0 and 2 seconds,
        // it would wake at 3 instead of 5.
        StopRoutine(_stateLock);
        _stateLock = StartRoutine(StateLockRoutine());
    }
    gangIndicatorController->SetActivity(false);
}

engine::Routine PrisonerGangStateHandler::StateLockRoutine() {
    _gangSelectLock = true;
    co_await engine::Seconds(kSelectLockDuration);
    // Somebody selected again during the wait keeps the lock; it ends here only if he is still
    // deselected.
    _gangSelectLock = IsGangIndicatorActive();
}

// Following.

bool PrisonerGangStateHandler::CanFollowPlayer() const {
    return IsGangIndicatorActive() && followPlayerListener->IsStateActive();
}

void PrisonerGangStateHandler::LoadFollowBehaviour() {
    // The brain follows instead of playing whatever it is given.
    if (CanFollowPlayer()) brain->SetBehaviour(BehaviourAnimationType::Idle1, false);
}

void PrisonerGangStateHandler::SetIsFollowingPlayer(bool value) {
    _isFollowingPlayer = value;
    // Mopping indicators are tied to actual following, not merely to being selected.
    if (moppingIndicatorController) moppingIndicatorController->SetActivity(value);
}

bool PrisonerGangStateHandler::TryInstantFollow(engine::NavAgent& agent) {
    // Runs on every call, before the listener is read, even when no warp follows.
    warpListener->UnForceLoadActivity();
    const bool isBackFromWork = !SceneTypeHandler::IsLastSceneDigLevel() && SceneTypeHandler::IsCurrentSceneDigLevel();
    if (!isBackFromWork || !warpListener->IsStateActive()) return false;
    WarpHelper::WarpToPlayerPoint(agent);
    return true;
}

void PrisonerGangStateHandler::MoveToPlayer(engine::NavAgent& agent, const engine::Transform& player) {
    agent.speed = speed;
    const auto point = _gangRef->points->GetMovePoint(agent);
    // No usable point stops him just as arriving does, and he waits until a later call finds one.
    if (!point || engine::Distance(brain->GetTransform().Position(), point->Position()) < followDistance) {
        agent.SetStopped(true);
        return;
    }
    agent.SetEnabled(true);
    agent.SetStopped(false);
    agent.SetDestination(point->Position());
    LerpRotate(*point, player);
}

// With the default distances he turns while between 0.5 and 0.2 from his point; nearer than that
// MoveToPlayer stops him and no longer calls this.
void PrisonerGangStateHandler::LerpRotate(const engine::Transform& point, const engine::Transform& player) {
    engine::Transform& body = brain->GetTransform();
    if (engine::Distance(body.Position(), point.Position()) > rotateDistance) return;
    // Each frame covers a share of the angle that is left, so the turn slows towards its end: at
    // speed 2, a frame of 0.02 seconds covers 4 percent.
    body.SetRotation(engine::Slerp(body.Rotation(), player.Rotation(), engine::Time::Delta() * rotateSpeed));
}

}  // namespace game

/*
 * Runs one station from set-up through use to completion. Initialize places it and loads its work
 * values, SetAction starts or ends the use, and SetIsCompleted finishes it and ends the use
 * through SetAction(false). Each change is raised twice, on the station's own event for its slot
 * and on a static one for listeners that follow all stations. The animator's static events reach
 * every station that listens, so _isInUse decides which one reacts to the working state.
 */
#include "minigames/daily_training/daily_quest_item.h"

#include "engine/engine.h"
#include "foundation/levels/level_references.h"
#include "foundation/remote/remote_manager.h"
#include "idle/characters/character_animator.h"
#include "minigames/daily_training/daily_quest_controller.h"
#include "minigames/daily_training/work_item_property.h"

namespace game {

void DailyQuestItem::Initialize(const QuestWorkGroup& group) {
    _isCompleted = false;
    GetTransform().SetLocalPosition(engine::kZero);
    GetTransform().SetLocalRotation(engine::kIdentity);
    _workData = RemoteManager::Config().dailyQuestEconomyData.GetData(id);
    property.Init(group);
    // The exchange returns the old value, so a second Initialize does not subscribe again and the
    // handlers do not run twice per event.
    if (!std::exchange(_isListening, true)) {
        CharacterAnimator::OnWorkSpeedSet.Add(this, &DailyQuestItem::OnWorkSpeedSet);
        CharacterAnimator::OnIsWorkingSet.Add(this, &DailyQuestItem::OnIsWorkingSet);
    }
}

void DailyQuestItem::OnDestroy() {
    CharacterAnimator::OnWorkSpeedSet.Remove(this, &DailyQuestItem::OnWorkSpeedSet);
    CharacterAnimator::OnIsWorkingSet.Remove(this, &DailyQuestItem::OnIsWorkingSet);
}

// Unlike the working state, the speed is passed on even when the station is idle, so one taken
// later already has it.
void DailyQuestItem::OnWorkSpeedSet(float speed) { property.SetWorkSpeed(speed); }

void DailyQuestItem::OnIsWorkingSet(bool state) {
    if (_isInUse) property.SetWorking(state);
}

void DailyQuestItem::SetAction(bool state) {
    // Must look at the old _isInUse, before it is overwritten. Only a station that was in use
    // snaps back; finishing an idle one skips this.
    if (_isInUse && !state) property.SnapToDefault();
    _isInUse = state;
    if (state) {
        if (DailyQuestController::HasInstance()) DailyQuestController::Instance()->ProgressLock();
        if (LevelReferences::HasInstance() && LevelReferences::Instance()->playerTransform)
            property.JumpTarget(*LevelReferences::Instance()->playerTransform);
    }
    property.SetAction(state);
    toggleEffects.SetActivity(state);
    for (const engine::Ref<WorkItemProperty>& prop : toggleProperties) {
        if (prop) prop->SetWorking(state);
    }
    onStateChanged.Raise(state);
    OnStateChanged.Raise(this, state);
}

void DailyQuestItem::SetIsCompleted(bool state) {
    if (!state) {
        _isCompleted = false;
        return;
    }
    // A repeated finish stops here, so the events and effects run once until the flag is cleared.
    if (_isCompleted) return;
    // Set before the events, because their handlers read it through IsCompleted: the slot for its
    // toggle and the initializer for its check of the whole yard.
    _isCompleted = true;
    OnQuestComplete.Raise();
    onQuestComplete.Raise();
    completeEffects.SetActivity(true);
    // Also raises the state events with false, even if the station was not in use.
    SetAction(false);
}

void DailyQuestItem::IncreaseProgress(int amount) {
    // Added as it is, with no check against a target. Reaching the target does not finish the
    // station here; that takes a call to SetIsCompleted.
    _currentProgress += amount;
    progressEffects.SetActivity(true);
}

void DailyQuestItem::FakeProgressEffect() { fakeProgressEffects.SetActivity(true); }

engine::Vector3 DailyQuestItem::ZonePoint() const { return property.SnapPosition(); }

}  // namespace game

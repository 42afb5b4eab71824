/*
 * Turns the saved count and date into the state of the day cards, and claims back into saved
 * progress. OnStart copies the save, and LoadPanel sorts it into ready, waiting or complete. The
 * panel's two reward events and the developer's claim button all end in Claim. Each change to the
 * progress is followed by LoadPanel, which keeps the ready flag, the cards and the listeners in
 * step.
 */
#include "minigames/daily_training/daily_quest_controller.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "foundation/remote/remote_manager.h"
#include "foundation/saving/persist_manager.h"
#include "foundation/scenes/scene_loader.h"
#include "foundation/states/game_state_invoker.h"
#include "minigames/daily_training/daily_quest_data.h"
#include "minigames/daily_training/daily_quest_references.h"
#include "minigames/daily_training/daily_quest_stamina_controller.h"
#include "minigames/daily_training/daily_quest_ui_handler.h"
#include "minigames/daily_training/quest_tap_button.h"

namespace game {

const DailyQuestCollection& DailyQuestController::Data() { return RemoteManager::Config().dailyQuestCollection; }

bool DailyQuestController::IsWorking() {
    return QuestTapButton::IsHolding() && !DailyQuestStaminaController::IsRecovering();
}

// A remote 0 becomes 1, while 24 stays 24.
int DailyQuestController::NextHours() { return std::max(Data().nextQuestHours, 1); }

void DailyQuestController::OnStart() {
    // With the trainings switched off, the save is not read and no event is hooked. IsQuestReady
    // checks the same condition, so it stays false whatever the unloaded progress says.
    if (!Data().Enabled()) return;
    if (dailyQuestUIHandler) dailyQuestUIHandler->Init();

    // These values must be in place before LoadPanel, which chooses the panel's state from them.
    const QuestSaveData& saved = PersistManager::Instance()->QuestSaveData();
    _saveData.completeCount = saved.completeCount;
    _saveData.lastCompleteDate = saved.lastCompleteDate;
    LoadPanel();

    DailyQuestUIHandler::OnRewardEarnOnce.Add(this, &DailyQuestController::OnRewardEarnOnce);
    DailyQuestUIHandler::OnRewardClaim.Add(this, &DailyQuestController::OnRewardClaim);

    if (hackButton) hackButton->onClick.Add(this, &DailyQuestController::Hack);
    if (claimButton) claimButton->onClick.Add(this, &DailyQuestController::Claim);
    if (resetButton) resetButton->onClick.Add(this, &DailyQuestController::Reset);
    if (reloadSceneButton) reloadSceneButton->onClick.Add(this, &DailyQuestController::ReloadScene);
    if (digLevelButton) digLevelButton->onClick.Add(this, &DailyQuestController::LoadDigLevel);
}

void DailyQuestController::OnDestroy() {
    // The events are static and outlive this controller, which ends with its level, so its
    // handlers must be taken off here.
    DailyQuestUIHandler::OnRewardEarnOnce.RemoveAll(this);
    DailyQuestUIHandler::OnRewardClaim.RemoveAll(this);
}

bool DailyQuestController::IsQuestDateReady() const { return _saveData.IsReady(NextHours()); }

bool DailyQuestController::IsQuestReady() const {
    // The size check keeps CurrentQuest in range: with 7 trainings listed, a count of 6 still
    // leaves the last one, and 7 leaves none.
    return Data().Enabled() && IsQuestDateReady() && _saveData.completeCount < std::ssize(Data().collection);
}

const DailyQuestData& DailyQuestController::CurrentQuest() const {
    // The number of finished trainings is also the index of the next: after 2 claims this is the
    // third entry. `at` throws when the chain has run out.
    return Data().collection.at(_saveData.completeCount);
}

const QuestWorkGroup& DailyQuestController::GetQuestWorkGroup() const {
    // Static, because the method returns a reference that must stay valid after the call.
    static const QuestWorkGroup none;
    return references ? references->GetQuestWorkGroup(CurrentQuest().quests) : none;
}

void DailyQuestController::LoadPanel() {
    const int count = _saveData.completeCount;
    if (completeInvoker) completeInvoker->SetActiveState(count >= QuestCount);
    if (count < QuestCount) {
        if (IsQuestDateReady()) {
            DailyQuestUIHandler::SetReady(true);
        } else {
            DailyQuestUIHandler::SetReady(false);
            // Only this branch starts the panel's waiting process, since it alone has a training
            // left and hours still to pass.
            if (dailyQuestUIHandler) dailyQuestUIHandler->StartProcess(_saveData, NextHours());
        }
    } else {
        DailyQuestUIHandler::SetReady(false);
        if (dailyQuestUIHandler) dailyQuestUIHandler->ClaimCompleteRewards();
    }
    if (dailyQuestUIHandler) dailyQuestUIHandler->LoadProcess(count);
    // Raised last, because DailyQuestButton's handler reads the ready flag that the branches above
    // have just set.
    OnQuestActivitiesUpdated.Raise();
}

void DailyQuestController::Claim() {
    // Listeners run while the count still points at the training being claimed, so CurrentQuest
    // gives them that one and not the next.
    OnQuestClaimed.Raise();
    _saveData.Claim();
    LoadPanel();
}

void DailyQuestController::ProgressLock() { StartRoutine(LockRoutine()); }

engine::Routine DailyQuestController::LockRoutine() {
    if (lockInvoker) lockInvoker->SetActiveState(true);
    co_await _lockWait;
    if (lockInvoker) lockInvoker->SetActiveState(false);
}

void DailyQuestController::Hack() {
    // Dates the last training a whole wait back. The wait is at least an hour even where the remote hours are 0.
    _saveData.SetRemainingSeconds(NextHours() - 1, 0);
    LoadPanel();
}

void DailyQuestController::Reset() {
    _saveData.Reset();
    LoadPanel();
}

void DailyQuestController::ReloadScene() { SceneLoader::Instance()->Reload(); }

void DailyQuestController::LoadDigLevel() { SceneLoader::Instance()->LoadLevelDig(engine::LoadMode::Single); }

}  // namespace game

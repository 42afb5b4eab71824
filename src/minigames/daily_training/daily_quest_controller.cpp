#include "minigames/daily_training/daily_quest_controller.h"

#include "engine/engine.h"
#include "foundation/remote/remote_manager.h"
#include "foundation/saving/persist_manager.h"
#include "foundation/states/game_state_invoker.h"
#include "minigames/daily_training/daily_quest_data.h"
#include "minigames/daily_training/daily_quest_references.h"
#include "minigames/daily_training/daily_quest_stamina_controller.h"
#include "minigames/daily_training/quest_tap_button.h"

namespace game {

const DailyQuestCollection& DailyQuestController::Data() { return RemoteManager::Config().dailyQuestCollection; }

bool DailyQuestController::IsWorking() {
    return QuestTapButton::IsHolding() && !DailyQuestStaminaController::IsRecovering();
}

void DailyQuestController::OnStart() {
    if (!Data().Enabled()) return;
    const QuestSaveData& saved = PersistManager::Instance()->QuestSaveData();
    _saveData.completeCount = saved.completeCount;
    _saveData.lastCompleteDate = saved.lastCompleteDate;
}

bool DailyQuestController::IsQuestDateReady() const { return _saveData.IsReady(_saveData.NextHours()); }

bool DailyQuestController::IsQuestReady() const {
    return Data().Enabled() && IsQuestDateReady() && _saveData.completeCount < std::ssize(Data().collection);
}

const DailyQuestData& DailyQuestController::CurrentQuest() const {
    return Data().collection.at(_saveData.completeCount);
}

const QuestWorkGroup& DailyQuestController::GetQuestWorkGroup() const {
    return references->GetQuestWorkGroup(CurrentQuest().quests);
}

void DailyQuestController::ProgressLock() { StartRoutine(LockRoutine()); }

engine::Routine DailyQuestController::LockRoutine() {
    if (lockInvoker) lockInvoker->SetActiveState(true);
    co_await engine::Seconds(ProgressLockSeconds);
    if (lockInvoker) lockInvoker->SetActiveState(false);
}

}  // namespace game

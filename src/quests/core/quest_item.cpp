/*
 * Carries a room's work into the daily quest and announces the result. ReportWork books units
 * through QuestController::UpdateQuest, raises OnProgressUpdate, and then either completes the
 * quest or shows the new share through gameStateInvoker. Selection arms the item: CheckQuestSelect
 * clears questCompleted and takes a fresh copy of the record, while a selection of another type
 * blocks CompleteQuest. The two static events are shared by all items, so listeners have to
 * compare the quest type themselves.
 */
#include "quests/core/quest_item.h"

#include "foundation/states/game_state_invoker.h"
#include "idle/customers/customer_brain.h"
#include "idle/economy/idle_inventory.h"
#include "quests/core/quest_controller.h"

namespace game {
namespace {

constexpr float kInvokeInterval = 0.5f;

}  // namespace

void QuestItem::InvokeProgress(float ratio) { gameStateInvoker->SetActiveState(true, ratio); }

void QuestItem::InvokeProgress(int current, int max) {
    // The casts keep the fraction, so 3 of 4 gives 0.75 rather than 0. A maximum of 0 counts as
    // nothing done.
    InvokeProgress(max == 0 ? 0 : static_cast<float>(current) / static_cast<float>(max));
}

void QuestItem::InvokeProgressWithDelay() {
    // Calls that come while the routine runs are dropped, not queued, so the latest progress waits
    // for the next call after the pause.
    if (!_invokeLock && !questCompleted) _invokeLock = StartRoutine(InvokeProgressAndWait());
}

engine::Routine QuestItem::InvokeProgressAndWait() {
    InvokeProgress(questData.progresion);
    co_await engine::Seconds(kInvokeInterval);
}

void QuestItem::DisableInvoker() { gameStateInvoker->SetActiveState(false); }

void QuestItem::LoadProgress() {
    // IsCurrentQuest also establishes that there is an available quest to dereference.
    if (IsCurrentQuest()) InvokeProgress(QuestController::GetAvailableQuest()->progresion);
}

// Changes the item's own copy, not the record held by QuestController.
void QuestItem::SetDataCompleted() {
    questData.count = 0;
    questData.progresion = 1;
    questData.isComplete = true;
}

void QuestItem::CompleteQuest() {
    if (questCompleted || _completeDisabled) return;

    // The copy is finished and questCompleted set before the event goes out, so listeners receive
    // a count of 0 and a share of 1, and a listener that calls back into CompleteQuest returns at
    // once.
    SetDataCompleted();
    DisableInvoker();
    questCompleted = true;
    const auto saved = QuestController::GetQuestWithType(type);
    if (saved && !QuestController::QuestRewardDisabled) {
        IdleInventory::Instance()->GainExperience(saved->second.expReward);
    }
    onQuestCompleted.Raise(questData);
    OnQuestCompleted();
}

void QuestItem::OnEnable() {
    QuestController::OnInitialized.Add(this, &QuestItem::OnQuestControllerInit);
    QuestController::onQuestSelected.Add(this, &QuestItem::CheckQuestSelect);
    QuestController::onQuestSkipped.Add(this, &QuestItem::CheckQuestSkip);
}

// Covers an item that starts after the selection was announced. With no available quest,
// completion stays blocked until its type is selected.
void QuestItem::OnStart() { _completeDisabled = !IsCurrentQuest(); }

void QuestItem::OnDisable() {
    QuestController::OnInitialized.Remove(this, &QuestItem::OnQuestControllerInit);
    QuestController::onQuestSelected.Remove(this, &QuestItem::CheckQuestSelect);
    QuestController::onQuestSkipped.Remove(this, &QuestItem::CheckQuestSkip);
}

void QuestItem::ReportWork(int amount) {
    if (questCompleted || !IsCurrentQuest()) return;

    const auto [completed, progress] = QuestController::Instance()->UpdateQuest(type, amount);
    // Progress is announced before completion, so the last milestone reaches listeners ahead of
    // onQuestCompleted.
    OnProgressUpdate.Raise(progress, questData);
    if (completed) {
        CompleteQuest();
    } else {
        InvokeProgress(progress);
    }
}

bool QuestItem::IsCurrentQuest() const {
    const auto quest = QuestController::GetAvailableQuest();
    return quest && IsQuestTypeMatch(quest->questType);
}

void QuestItem::OnQuestControllerInit() {
    if (QuestController::GetAvailableQuest()) SetActivity(IsCurrentQuest());
}

void QuestItem::CheckQuestSelect(const QuestData& quest) {
    // Set for other types too, so an item whose quest has passed can no longer complete.
    _completeDisabled = !IsQuestTypeMatch(quest.questType);
    if (_completeDisabled) return;

    questCompleted = false;
    questData = quest;
    OnQuestSelected(quest);
}

void QuestItem::CheckQuestSkip(const QuestData& quest, const std::string& currencyId) {
    // An item that heard of the skip earlier may have made this one's quest the current one by now.
    if (IsQuestTypeMatch(quest.questType)) SkipQuest(quest, currencyId);
}

void CustomerQuestItem::OnEnable() {
    QuestItem::OnEnable();
    CustomerBrain::onRequestComplete.Add(this, &CustomerQuestItem::OnRequestComplete);
    // Comes after the base has subscribed. It books 0 units, which changes no count but sends the
    // saved share to listeners and completes a quest already reported as done.
    Init();
}

void CustomerQuestItem::OnDisable() {
    QuestItem::OnDisable();
    CustomerBrain::onRequestComplete.Remove(this, &CustomerQuestItem::OnRequestComplete);
}

void CustomerQuestItem::SetActivity(bool isCurrent) {
    // Makes ReportWork return early until CheckQuestSelect clears the flag for this item's type.
    if (!isCurrent) questCompleted = true;
}

void CustomerQuestItem::OnRequestComplete(QuestType questType) {
    if (IsQuestTypeMatch(questType)) ReportWork();
}

}  // namespace game

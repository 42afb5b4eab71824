/*
 * Drives the sign of one quest type from selection to completion. The base class shows the sign
 * when its type is selected, adds the decoration when that type is completed, and removes the
 * decoration when the day changes. CustomerQuestCanvas adds the moving progress bar and a grant of
 * experience. The events reach the signs of other types as well, so handlers compare the quest
 * type before acting.
 */
#include "quests/core/quest_item_canvas.h"

#include "engine/ui/label.h"
#include "foundation/bars/fill_bar_controller.h"
#include "idle/economy/idle_inventory.h"
#include "prison/day_cycle/day_cycle_manager.h"
#include "quests/core/quest_controller.h"
#include "quests/core/quest_data_asset.h"
#include "quests/core/quest_item.h"

namespace game {
namespace {

constexpr float kBarDuration = 0.25f;

}  // namespace

void QuestItemCanvas::SetActivity(bool isShown) { content->SetActive(isShown); }

void QuestItemCanvas::OnCreate() { questHolder->SetActive(false); }

void QuestItemCanvas::OnEnable() {
    QuestController::onQuestSelected.Add(this, &QuestItemCanvas::OnQuestSelected);
    QuestItem::onQuestCompleted.Add(this, &QuestItemCanvas::CheckQuestComplete);
    DayCycleManager::onDayChanged.Add(this, &QuestItemCanvas::ResetState);
}

void QuestItemCanvas::OnDisable() {
    QuestController::onQuestSelected.RemoveAll(this);
    QuestItem::onQuestCompleted.RemoveAll(this);
    DayCycleManager::onDayChanged.RemoveAll(this);
}

// Sets the bar at once and does not look at the quest type, so a subclass that subscribes it
// receives the progress of other types too.
void QuestItemCanvas::OnValueUpdated(float ratio, const QuestData&) { fillBarController->SetFillAmount(ratio); }

// Ignores its argument: either kind of day change clears the decoration.
void QuestItemCanvas::ResetState(bool) { questCompleteHolder->SetActive(false); }

void QuestItemCanvas::OnQuestSelected(const QuestData& quest) {
    if (quest.questType != type) return;
    GetTransform().SetAsFirstSibling();
    questHolder->SetActive(true);
    questText->SetText(QuestController::Instance()->GetQuestData(type)->description);
    SetActivity(true);
}

void QuestItemCanvas::CheckQuestComplete(const QuestData& quest) {
    // Completion of another type goes to the subclass and leaves this sign's decoration as it was.
    if (quest.questType != type) return OnQuestTypeNotMatched();
    questCompleteHolder->SetActive(true);
    OnQuestCompleted(type);
}

void CustomerQuestCanvas::OnQuestCompleted(QuestType questType) {
    const auto saved = QuestController::GetQuestWithType(questType);
    // Adds to the experience that QuestItem::CompleteQuest grants before it raises the event.
    // Nothing is granted without a saved record whose first value is true.
    if (saved && saved->first) IdleInventory::Instance()->GainExperience(saved->second.expReward);
}

void CustomerQuestCanvas::OnEnable() {
    QuestItemCanvas::OnEnable();
    // A second handler on the event the base already uses, so that the bar starts from the saved
    // share instead of waiting for the next piece of work.
    QuestController::onQuestSelected.Add(this, &CustomerQuestCanvas::ShowSavedProgress);
    QuestItem::OnProgressUpdate.Add(this, &CustomerQuestCanvas::OnValueUpdated);
}

void CustomerQuestCanvas::OnDisable() {
    // The base removes all of this object's handlers from onQuestSelected, ShowSavedProgress
    // included, which leaves just OnProgressUpdate to remove here.
    QuestItemCanvas::OnDisable();
    QuestItem::OnProgressUpdate.RemoveAll(this);
}

void CustomerQuestCanvas::OnValueUpdated(float ratio, const QuestData& quest) {
    // Without this test, work in another customer room would move this bar.
    if (quest.questType == type) fillBarController->SetFillAmountWithTween(ratio, kBarDuration);
}

}  // namespace game

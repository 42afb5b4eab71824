/*
 * Advances the steal quest by one for each claim that a quest ring announces, and completes it
 * when the controller reports it done. Claims count only while the available quest matches this
 * item's type.
 */
#include "prison/stealing/steal_quest.h"

#include "prison/stealing/currency_stealer.h"
#include "quests/core/quest_controller.h"

namespace game {

void StealQuest::OnEnable() {
    QuestItem::OnEnable();
    QuestCurrencyStealer::OnCurrenciesClaimed.Add(this, &StealQuest::OnCurrenciesClaimed);
    LoadProgress();
}

void StealQuest::OnDisable() {
    QuestItem::OnDisable();
    QuestCurrencyStealer::OnCurrenciesClaimed.Remove(this, &StealQuest::OnCurrenciesClaimed);
}

bool StealQuest::IsAvailable() const {
    const auto quest = QuestController::GetAvailableQuest();
    return quest && IsQuestTypeMatch(quest->questType);
}

void StealQuest::LoadProgress() {
    if (IsAvailable()) InvokeProgress(0.0f);
}

void StealQuest::OnCurrenciesClaimed() {
    // A second purse may be emptied in the very step that completed the quest.
    if (!IsAvailable()) return;

    const auto [isComplete, progress] = QuestController::Instance()->UpdateQuest(type, 1);
    // Listeners get the final progress before the quest completes.
    OnProgressUpdate.Raise(progress, questData);
    InvokeProgress(progress);
    if (isComplete) CompleteQuest();
}

}  // namespace game

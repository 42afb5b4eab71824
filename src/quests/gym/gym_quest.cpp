/*
 * Counts workouts for the quest by listening to the machines' shared completion event from
 * selection until completion or disabling.
 */
#include "quests/gym/gym_quest.h"

#include "quests/gym/gym_work_item.h"

namespace game {

void GymQuest::OnQuestSelected(const QuestData&) {
    // Keeps a repeated selection from counting each workout twice.
    Unsubscribe();
    GymWorkItem::OnComplete.Add(this, &GymQuest::OnComplete);
    LoadProgress();
}

void GymQuest::OnDisable() {
    QuestItem::OnDisable();
    Unsubscribe();
}

void GymQuest::Unsubscribe() { GymWorkItem::OnComplete.Remove(this, &GymQuest::OnComplete); }

}  // namespace game

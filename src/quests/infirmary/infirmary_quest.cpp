/*
 * Counts each bed completion as a unit of work while the quest is selected and the component
 * enabled; unsubscribing before each subscription keeps a repeated selection from counting one
 * patient twice.
 */
#include "quests/infirmary/infirmary_quest.h"

#include "quests/infirmary/infirmary_bed.h"

namespace game {

void InfirmaryQuest::OnQuestSelected(const QuestData&) {
    Unsubscribe();
    InfirmaryBed::OnComplete.Add(this, &InfirmaryQuest::OnBedComplete);
    LoadProgress();
}

void InfirmaryQuest::OnDisable() {
    QuestItem::OnDisable();
    Unsubscribe();
}

void InfirmaryQuest::OnBedComplete(InfirmaryBed&) { ReportWork(); }

void InfirmaryQuest::Unsubscribe() { InfirmaryBed::OnComplete.Remove(this, &InfirmaryQuest::OnBedComplete); }

}  // namespace game

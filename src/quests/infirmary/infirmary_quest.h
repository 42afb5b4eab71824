#pragma once

#include "quests/core/quest_item.h"

namespace game {

class InfirmaryBed;

/// The infirmary's daily quest: every patient completed on a bed is one unit. Author `type` as Infirmary.
class InfirmaryQuest : public QuestItem {
private:
    void OnDisable() override;
    void OnQuestSelected(const QuestData& quest) override;
    void SkipQuest(const QuestData&, const std::string&) override { CompleteQuest(); }
    void SetActivity(bool) override {}
    void OnQuestCompleted() override { Unsubscribe(); }

    void OnBedComplete(InfirmaryBed& bed);
    void Unsubscribe();
};

}  // namespace game

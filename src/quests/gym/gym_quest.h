#pragma once

#include "quests/core/quest_item.h"

namespace game {

/// The gym's daily quest: every finished workout is one unit. Author `type` as Gym.
class GymQuest : public QuestItem {
private:
    void OnDisable() override;
    void OnQuestSelected(const QuestData& quest) override;
    void SkipQuest(const QuestData&, const std::string&) override { CompleteQuest(); }
    void SetActivity(bool) override {}
    void OnQuestCompleted() override { Unsubscribe(); }

    void OnComplete() { ReportWork(); }
    void Unsubscribe();
};

}  // namespace game

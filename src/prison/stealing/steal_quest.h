#pragma once

#include "quests/core/quest_item.h"

namespace game {

/// Counts each stolen purse as one step of the day's steal quest.
class StealQuest : public QuestItem {
private:
    void OnQuestSelected(const QuestData& /*quest*/) override { LoadProgress(); }
    void SkipQuest(const QuestData& /*quest*/, const std::string& /*currencyId*/) override { CompleteQuest(); }
    void SetActivity(bool /*isCurrent*/) override {}
    void OnEnable() override;
    /// Unlike other items it does not refuse completion when it starts.
    void OnStart() override {}
    void OnDisable() override;
    void OnCurrenciesClaimed();
    void LoadProgress();
    bool IsAvailable() const;
};

}  // namespace game

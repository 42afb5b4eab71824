#pragma once

#include <string>

#include "engine/world/component.h"
#include "quests/core/quest_data.h"

namespace game {

class GameStateInvoker;

/// A work room's part in the daily quests: it counts the room's work while its type is the current quest.
class QuestItem : public engine::Component {
public:
    inline static engine::Event<QuestData> onQuestCompleted;
    /// With the share that is done. The record is the item's copy, whose count is still that of the selection.
    inline static engine::Event<float, QuestData> OnProgressUpdate;

    // Authored.
    QuestType type = QuestType::None;
    /// Raised with the share that is done, and cleared on completion.
    engine::Ref<GameStateInvoker> gameStateInvoker;

    bool QuestCompleted() const { return questCompleted; }
    bool IsQuestTypeMatch(QuestType questType) const { return questType == type; }

    void InvokeProgress(float ratio);
    void InvokeProgress(int current, int max);
    /// Raises the flag with the copy's progress, at most twice a second.
    void InvokeProgressWithDelay();
    void DisableInvoker();
    /// Raises the flag with the saved progress, if this is the current quest.
    void LoadProgress();
    void SetDataCompleted();

    /// Refused while the current quest is of another type.
    virtual void CompleteQuest();

protected:
    /// Its type has become the current quest: start listening for work.
    virtual void OnQuestSelected(const QuestData& quest) = 0;
    /// The quest of its type was skipped.
    virtual void SkipQuest(const QuestData& quest, const std::string& currencyId) = 0;
    /// As the item is enabled during a quest, with whether that is its own.
    virtual void SetActivity(bool isCurrent) = 0;
    virtual void OnQuestCompleted() {}

    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    /// Books units of the room's work, announces the progress and completes the quest when it is done. Work outside
    /// the item's own quest counts for nothing.
    void ReportWork(int amount = 1);

    bool questCompleted = false;
    QuestData questData;

private:
    bool IsCurrentQuest() const;
    void OnQuestControllerInit();
    void CheckQuestSelect(const QuestData& quest);
    void CheckQuestSkip(const QuestData& quest, const std::string& currencyId);
    engine::Routine InvokeProgressAndWait();

    /// Runs while further throttled updates are dropped.
    engine::RoutineHandle _invokeLock;
    bool _completeDisabled = false;
};

/// The quest of a room in which served customers count: washing, ironing, the canteen.
class CustomerQuestItem : public QuestItem {
private:
    void OnEnable() override;
    void OnDisable() override;
    void OnQuestSelected(const QuestData&) override {}
    void SkipQuest(const QuestData&, const std::string&) override { CompleteQuest(); }
    void SetActivity(bool isCurrent) override;

    /// Announces the saved progress.
    void Init() { ReportWork(0); }
    void OnRequestComplete(QuestType questType);
};

}  // namespace game

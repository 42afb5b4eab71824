#pragma once

#include <string>
#include <vector>

#include "engine/world/component.h"
#include "quests/core/quest_data.h"

namespace game {

/// Reports the daily quests to analytics: shown, started, each milestone of progress, and complete.
class QuestEventHandler : public engine::Component {
public:
    /// Holds back the milestones, as during a skip.
    bool eventSendDisabled = false;

    void OnQuestSelect(const QuestData& quest);

private:
    /// Each type of quest is measured from one of these alone.
    enum class Source { Room, SavedRecord };
    struct Measure;

    static Measure MeasureOf(QuestType type);

    void OnEnable() override;
    void OnDisable() override;
    void OnQuestCompleted(const QuestData& quest);
    void OnProgressUpdateDefault(float ratio, const QuestData& quest) { CallProgressEvent(ratio, quest, Source::Room); }
    void OnProgressUpdatePersist(float ratio, const QuestData& quest) {
        CallProgressEvent(ratio, quest, Source::SavedRecord);
    }
    void CallProgressEvent(float ratio, const QuestData& quest, Source source);

    /// The milestones sent since the last selection.
    std::vector<std::string> _sentEventIdList;
};

}  // namespace game

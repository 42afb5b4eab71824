#pragma once

#include "engine/world/component.h"
#include "quests/core/quest_data.h"

namespace engine {
class Label;
}

namespace game {

class FillBarController;

/// The sign over the place where one type of quest is done.
class QuestItemCanvas : public engine::Component {
public:
    // Authored.
    QuestType type = QuestType::None;
    engine::Ref<engine::SceneObject> content;
    engine::Ref<engine::Label> questText;
    /// The decoration of a quest that is done.
    engine::Ref<engine::SceneObject> questCompleteHolder;
    engine::Ref<engine::SceneObject> questHolder;
    engine::Ref<FillBarController> fillBarController;

    void SetActivity(bool isShown);

protected:
    virtual void OnQuestCompleted(QuestType questType) = 0;
    /// A quest of another type was completed.
    virtual void OnQuestTypeNotMatched() = 0;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    /// For a subclass to subscribe.
    virtual void OnValueUpdated(float ratio, const QuestData& quest);
    virtual void ResetState(bool isDay);

private:
    void OnQuestSelected(const QuestData& quest);
    void CheckQuestComplete(const QuestData& quest);
};

/// The sign over a customer room's counter. It grants the quest's experience once more.
class CustomerQuestCanvas : public QuestItemCanvas {
private:
    void OnQuestCompleted(QuestType questType) override;
    void OnQuestTypeNotMatched() override {}
    void OnEnable() override;
    void OnDisable() override;
    void OnValueUpdated(float ratio, const QuestData& quest) override;
    void ShowSavedProgress(const QuestData& quest) { OnValueUpdated(quest.progresion, quest); }
};

}  // namespace game

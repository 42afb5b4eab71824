#pragma once

#include "engine/navigation/nav_path_line.h"
#include "quests/core/quest_data.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace game {

/// A one-line reminder of the current quest, which jumps when a cell keeps its mine shut because of it.
class QuestControllerCanvas : public engine::Component {
public:
    // Authored.
    /// Takes a press and does nothing with it.
    engine::Ref<engine::Button> selectButton;
    engine::Ref<engine::Label> text;
    engine::Ref<engine::SceneObject> parentFolder;
    engine::Ref<engine::Transform> scaleAnimTransform;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Init();
    void Show(const QuestData& quest);
    void Hide();
    void Punch();

    engine::Vector3 _startScale = engine::kOne;
};

/// The line on the ground that leads to the quest.
class QuestPathDraw : public engine::NavPathLine {
public:
    /// Leads to this point instead.
    void OnRoomTypeChanged(engine::Ref<engine::Transform> point);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnQuestSelected();
};

}  // namespace game

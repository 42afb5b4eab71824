#pragma once

#include <vector>

#include "engine/world/component.h"

namespace game {

enum class QuestType;

/// In a work room: when the quest card is pressed and the quest is not done here, shows the way out.
class QuestExitShower : public engine::Component {
public:
    // Authored.
    engine::Ref<engine::Transform> target;

    /// Takes the level's map change point as the way out.
    void SetTarget();
    static const std::vector<QuestType>& GetQuestTypes();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnTutorialButtonClicked();
};

}  // namespace game

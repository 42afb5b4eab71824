#pragma once

#include "engine/world/component.h"

namespace engine {
class Button;
}

namespace game {

/// Takes the player off the station in use.
class DailyQuestExitButton : public engine::Component {
public:
    inline static engine::Event<> OnExitClick;

    // Authored.
    engine::Ref<engine::Button> button;

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnClick() { OnExitClick.Raise(); }
};

/// Skips the station in use: finishes it at once, and it pays no capsules, which only its work earns.
class DailyQuestCompleteButton : public engine::Component {
public:
    // Authored.
    engine::Ref<engine::Button> button;

    /// The same, for other controls.
    static void TryCompleteQuest();

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnClick() { TryCompleteQuest(); }
};

}  // namespace game

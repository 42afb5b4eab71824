#pragma once

#include <string>
#include <string_view>

#include "engine/world/component.h"
#include "foundation/ids/id_toggle_controller.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace game {

class ButtonRewardAction;

/// One day card of the training panel. It shows one of the looks "completed", "ready", "counting" and "locked".
class DailyQuestUIContainer : public engine::Component {
public:
    static constexpr std::string_view Completed = "completed";
    static constexpr std::string_view Ready = "ready";
    static constexpr std::string_view Counting = "counting";
    static constexpr std::string_view Locked = "locked";

    /// The card's action was pressed, with whether it claims the training.
    engine::Event<bool> onClicked;

    // Authored.
    /// The work group's picture.
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Label> description;
    engine::Ref<engine::Label> timerText;
    /// A look per state id.
    IdStarterToggleController toggle;
    engine::Ref<ButtonRewardAction> rewardAction;

    /// Shows training `dayIndex`, of work group `id`.
    void SetData(std::string_view id, int dayIndex);
    /// Shows that state's look and hides the others.
    void SetCurrentState(std::string_view stateId);
    const std::string& CurrentState() const { return _currentState; }
    void SetTimerText(std::string text);
    engine::Ref<engine::Label> TimerText() const { return timerText; }
    engine::Ref<ButtonRewardAction> RewardAction() const { return rewardAction; }

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnRewardActionClicked(bool claims) { onClicked.Raise(claims); }

    std::string _currentState;
};

}  // namespace game

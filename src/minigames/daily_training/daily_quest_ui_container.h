#pragma once

#include <string>
#include <string_view>

#include "engine/world/component.h"
#include "foundation/ids/id_toggle_controller.h"

namespace engine {
class Label;
}

namespace game {

/// One day card of the training panel. It shows one of the looks "completed", "ready", "counting" and "locked".
class DailyQuestUIContainer : public engine::Component {
public:
    static constexpr std::string_view Completed = "completed";
    static constexpr std::string_view Ready = "ready";
    static constexpr std::string_view Counting = "counting";
    static constexpr std::string_view Locked = "locked";

    // Authored.
    engine::Ref<engine::Label> timerText;
    /// A look per state id.
    IdStarterToggleController toggle;

    /// Shows that state's look and hides the others.
    void SetCurrentState(std::string_view stateId);
    const std::string& CurrentState() const { return _currentState; }
    void SetTimerText(std::string text);
    engine::Ref<engine::Label> TimerText() const { return timerText; }

private:
    std::string _currentState;
};

}  // namespace game

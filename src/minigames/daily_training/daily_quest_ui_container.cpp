#include "minigames/daily_training/daily_quest_ui_container.h"

#include "engine/ui/label.h"

namespace game {

void DailyQuestUIContainer::SetCurrentState(std::string_view stateId) {
    _currentState = stateId;
    toggle.SetActiveItem(stateId, true);
}

void DailyQuestUIContainer::SetTimerText(std::string text) {
    if (timerText) timerText->SetText(std::move(text));
}

}  // namespace game

#include "minigames/daily_training/daily_quest_exit_button.h"

#include "engine/ui/button.h"

namespace game {

void DailyQuestExitButton::OnStart() {
    if (button) button->onClick.Add(this, [] { OnExitClick.Raise(); });
}

}  // namespace game

#include "minigames/daily_training/daily_quest_stamina_controller.h"

namespace game {

void DailyQuestStaminaController::SetRecovering(bool state) {
    _isRecovering = state;
    OnAutoRecoverStateChanged.Raise();
}

}  // namespace game

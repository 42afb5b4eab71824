#include "minigames/daily_training/quest_tap_button.h"

namespace game {

void QuestTapButton::InvokeState(bool state) {
    _isHolding = state;
    OnTapButtonStateChanged.Raise();
}

}  // namespace game

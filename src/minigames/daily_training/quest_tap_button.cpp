#include "minigames/daily_training/quest_tap_button.h"

#include "engine/ui/pointer.h"

namespace game {

void QuestTapButton::OnStart() {
    if (!eventTrigger) return;
    eventTrigger->onDown.Add(this, [this](const engine::PointerEvent&) { OnButtonPressed(); });
    eventTrigger->onUp.Add(this, [this](const engine::PointerEvent&) { OnButtonReleased(); });
}

void QuestTapButton::InvokeState(bool state) {
    _isHolding = state;
    OnTapButtonStateChanged.Raise();
}

}  // namespace game

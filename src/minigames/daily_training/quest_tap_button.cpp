/*
 * Turns the pointer's down and up into one static holding flag and raises an event after each
 * write, so listeners read the new value.
 */
#include "minigames/daily_training/quest_tap_button.h"

#include "engine/ui/pointer.h"

namespace game {

void QuestTapButton::InvokeState(bool state) {
    _isHolding = state;
    OnTapButtonStateChanged.Raise();
}

void QuestTapButton::OnStart() {
    if (!eventTrigger) return;
    eventTrigger->onDown.Add(this, &QuestTapButton::OnPointerDown);
    eventTrigger->onUp.Add(this, &QuestTapButton::OnPointerUp);
}

void QuestTapButton::OnDestroy() {
    if (eventTrigger) {
        eventTrigger->onDown.RemoveAll(this);
        eventTrigger->onUp.RemoveAll(this);
    }
    // The flag is static: a button destroyed while held would otherwise leave it true.
    InvokeState(false);
}

}  // namespace game

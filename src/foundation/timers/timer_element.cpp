#include "foundation/timers/timer_element.h"

#include "engine/engine.h"

namespace game {

void TimerElement::StartTimer(float value) {
    _countdown = _totalValue = value;
    SetEnabled(true);
}

void TimerElement::TryStartTimer(float value) {
    if (!Enabled()) StartTimer(value);
}

void TimerElement::FinishTimer(bool invokeAction) {
    // Reset before raising, so that a listener can start the next run.
    _countdown = _totalValue = 0;
    SetEnabled(false);
    if (invokeAction) onTimerFinished.Raise();
}

void TimerElement::AddCountdown(float value) { _countdown = engine::Clamp(_countdown + value, 0.0f, _totalValue); }

void TimerElement::AddTotalValue(float value) {
    _totalValue += value;
    _countdown += value;
}

void TimerElement::SetIsPaused(bool isPaused) {
    _isPaused = isPaused;
    onPauseStateChanged.Raise(isPaused);
}

void TimerElement::OnFrame() {
    if (_isPaused) return;
    _countdown -= engine::Time::Delta();
    // A listener may add time here and so keep the timer alive.
    onTimerUpdate.Raise();
    if (_countdown < 0) FinishTimer(true);
}

}  // namespace game

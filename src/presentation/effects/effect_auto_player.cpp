/*
 * Plays a container of effects when its object is enabled or disabled, or over and over on a
 * timer.
 */
#include "presentation/effects/effect_auto_player.h"

#include "foundation/timers/timer_element.h"

namespace game {

void EffectAutoPlayer::OnEnable() {
    if (playEnable) Apply(GetState(true));
}

void EffectAutoPlayer::OnDisable() {
    if (playDisable) Apply(GetState(false));
}

void EffectAutoPlayer::Apply(bool state) { playInstant ? container.SetAnimated(state) : container.SetActivity(state); }

// Replaces the base version, so playEnable has no say here; the inherited OnDisable still follows
// playDisable.
void EffectAutoPlayerTimer::OnEnable() {
    if (playOnEnable) Replay();
}

void EffectAutoPlayerTimer::OnStart() {
    timer->StartTimer(tickDuration);
    timer->onTimerFinished.Add(this, &EffectAutoPlayerTimer::Replay);
}

void EffectAutoPlayerTimer::OnDestroy() {
    if (timer) timer->onTimerFinished.Remove(this, &EffectAutoPlayerTimer::Replay);
}

void EffectAutoPlayerTimer::Replay() {
    // Restarting the timer from its own finished event is what keeps the loop going.
    timer->StartTimer(tickDuration);
    container.SetActivity(true);
}

}  // namespace game

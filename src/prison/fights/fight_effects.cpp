/*
 * Carries the start and end of a fight to its visuals in steps. The rig's listener hears the fight
 * state, moves and switches its own effects, and raises a second event. The invoker waits for a
 * moment and raises a third, on which the characters' effects switch, so this chain needs both a
 * rig listener and an invoker enabled.
 */
#include "prison/fights/fight_effects.h"

#include "engine/engine.h"
#include "prison/fights/fight_manager.h"

namespace game {
namespace {

/// Long enough for the rig's effects to fade.
constexpr float kHideDelay = 1.8f;
constexpr engine::Vector3 kParkingPlace{0, -100, 0};

}  // namespace

void FightEffectListener::OnEnable() { FightManager::OnFightStateChanged.Add(this, &FightEffectListener::LoadEffects); }
// The rig begins as if a fight had just ended: effects off at once, parked 1.8 seconds later.
void FightEffectListener::OnStart() { LoadEffects(false); }

void FightEffectListener::OnDisable() {
    FightManager::OnFightStateChanged.Remove(this, &FightEffectListener::LoadEffects);
}

void FightEffectListener::LoadEffects(bool state) {
    // A fight may begin within 1.8 seconds of the last one. Without this stop, the old routine
    // would park the rig in the middle of it.
    StopRoutine(_hide);
    if (state) {
        GetTransform().SetPosition(FightManager::CenterPoint);
        GetTransform().SetRotation(FightManager::Rotation);
    } else {
        _hide = StartRoutine(HideRoutine());
    }
    effects.SetActivity(state);
    OnFightVisualTrigger.Raise(state);
}

engine::Routine FightEffectListener::HideRoutine() {
    co_await engine::Seconds(kHideDelay);
    GetTransform().SetPosition(kParkingPlace);
}

void FightEffectInvoker::OnEnable() {
    FightEffectListener::OnFightVisualTrigger.Add(this, &FightEffectInvoker::OnFightVisualTrigger);
}

void FightEffectInvoker::OnDisable() {
    FightEffectListener::OnFightVisualTrigger.Remove(this, &FightEffectInvoker::OnFightVisualTrigger);
}

void FightEffectInvoker::OnFightVisualTrigger(bool state) { StartRoutine(InvokeRoutine(state)); }

engine::Routine FightEffectInvoker::InvokeRoutine(bool state) {
    co_await engine::Seconds(state ? delayEnabled : delayDisabled);
    OnEffectsChanged.Raise(state);
}

void CharacterFightEffectListener::OnEnable() {
    FightEffectInvoker::OnEffectsChanged.Add(this, &CharacterFightEffectListener::LoadEffects);
}

void CharacterFightEffectListener::OnDisable() {
    FightEffectInvoker::OnEffectsChanged.Remove(this, &CharacterFightEffectListener::LoadEffects);
}

}  // namespace game

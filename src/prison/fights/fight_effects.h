#pragma once

#include "engine/world/component.h"
#include "presentation/effects/effects_container.h"

namespace game {

/// The rig of effects around a fight. Between fights it waits far below the level.
class FightEffectListener : public engine::Component {
public:
    inline static engine::Event<bool> OnFightVisualTrigger;

    // Authored.
    EffectsContainer effects;

    void LoadEffects(bool state);

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    engine::Routine HideRoutine();

    engine::RoutineHandle _hide;
};

/// Passes the start and the end of a fight on to the characters, a moment later.
class FightEffectInvoker : public engine::Component {
public:
    inline static engine::Event<bool> OnEffectsChanged;

    // Authored.
    float delayEnabled = 0.4f;
    float delayDisabled = 1;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFightVisualTrigger(bool state);
    engine::Routine InvokeRoutine(bool state);
};

/// A character's own effects, which are on while a fight runs.
class CharacterFightEffectListener : public engine::Component {
public:
    // Authored.
    EffectsContainer effects;

    void LoadEffects(bool state) { effects.SetActivity(state); }
    void AddEffect(engine::Ref<BaseAnimationEffect> effect) { effects.AddEffect(effect); }
    void AddEffects(const EffectsContainer::Effects& list) { effects.AddEffects(list); }

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game

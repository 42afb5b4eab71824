#pragma once

#include "presentation/effects/effects_container.h"

namespace game {

class TimerElement;

/// Switches its effects as its object comes and goes.
class EffectAutoPlayer : public engine::Component {
public:
    // Authored.
    EffectsContainer container;
    bool playEnable = true;
    bool playDisable = false;
    bool playInstant = false;  ///< Hands the state to SetAnimated instead of playing.
    bool isReversed = false;

    bool GetState(bool state) const { return state != isReversed; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Apply(bool state);
};

/// Plays its effects again and again.
class EffectAutoPlayerTimer : public EffectAutoPlayer {
public:
    // Authored.
    engine::Ref<TimerElement> timer;
    float tickDuration = 2;
    bool playOnEnable = true;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDestroy() override;
    void Replay();
};

}  // namespace game

/*
 * Drives an effects container from a listener's result, with one template serving both kinds of
 * listener. Enabling subscribes first and then applies the current result, so the effects are
 * right before any report arrives.
 */
#pragma once

#include "engine/world/component.h"
#include "foundation/states/game_state_listener.h"
#include "foundation/states/state_listener_duo.h"
#include "presentation/effects/effects_container.h"

namespace game {

/// Plays effects while a listener holds, and resets them while it does not.
template <class Listener>
class BasicStateActivitySetter : public engine::Component {
public:
    // Authored.
    engine::Ref<Listener> gameStateListener;
    EffectsContainer effectsContainer;

    // Reads the listener's stored result, not an event argument, so OnEnable can call it too.
    void LoadState() { effectsContainer.SetActivity(gameStateListener->IsStateActive()); }

private:
    void OnEnable() override {
        gameStateListener->onStateUpdated.Add(this, &BasicStateActivitySetter::LoadState);
        LoadState();
    }

    void OnDisable() override {
        // The listener may already be gone when this component is disabled.
        if (gameStateListener) gameStateListener->onStateUpdated.RemoveAll(this);
    }
};

class StateActivitySetter : public BasicStateActivitySetter<GameStateListener> {};
class StateActivitySetterDuo : public BasicStateActivitySetter<StateListenerDuo> {};

}  // namespace game

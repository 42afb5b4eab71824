#pragma once

#include "engine/world/component.h"

namespace engine {
class Button;
}

namespace game {

class FadePanel;
class GameStateListener;

/// Announces taps on the key counter.
class KeyCurrencyButton : public engine::Component {
public:
    inline static engine::Event<> OnKeyButtonClicked;

    // Authored.
    engine::Ref<engine::Button> button;

private:
    void OnStart() override;
    void OnClicked() { OnKeyButtonClicked.Raise(); }
};

/// Shows the key counter's panel while a condition holds.
class KeyActivityListener : public engine::Component {
public:
    // Authored.
    engine::Ref<FadePanel> keyPanel;
    engine::Ref<GameStateListener> keyActivityListener;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStateUpdated(bool state);
};

}  // namespace game

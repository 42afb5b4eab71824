#pragma once

#include "engine/world/component.h"

namespace engine {
class Button;
}

namespace game {

class GameStateListener;

/// Takes the player off the mine and back into the cell. It shows only while he is at the top of the shaft.
class MiningExitButton : public engine::Component {
public:
    // Authored.
    /// Its object is switched, so it must not carry this component.
    engine::Ref<engine::Button> button;
    /// The exit works only while it holds.
    engine::Ref<GameStateListener> buttonClickListener;
    float PlayerPositionOffset = 0;

    void Init();
    void OnExitButtonClick();

private:
    void OnEnable() override;
    void OnAfterFrame() override;
    void OnDisable() override;
    void OnMiningStatusChanged(bool state) { _onMine = state; }

    engine::Ref<engine::Transform> _playerTransform;
    bool _onMine = false;
};

}  // namespace game

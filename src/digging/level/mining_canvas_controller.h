#pragma once

#include "engine/world/component.h"

namespace engine {
class CanvasGroup;
}

namespace game {

class Block;
class FillBarController;
class GameStateListener;
class MiningCountdownController;
class MiningExitButton;
class MiningProgressTracker;

/// Shows the mining screen while the player digs. Once a night it lets the power-up offer go first.
class MiningCanvasController : public engine::Component {
public:
    /// A block's reward popup opens (true) or closes.
    inline static engine::Event<bool, Block&> OnBlockPopupStateChanged;

    // Authored.
    engine::Ref<engine::CanvasGroup> canvasAlpha;
    engine::Ref<MiningExitButton> miningExitButton;
    engine::Ref<FillBarController> staminaFillBar;
    engine::Ref<FillBarController> powerFillBar;
    engine::Ref<MiningCountdownController> miningCountdownController;
    engine::Ref<MiningProgressTracker> miningProgressTracker;

    void Init();
    /// Input follows at once, the fade after the delay.
    void SetCanvasState(bool state, float delay);
    void SetAlphaFade(bool state, float delay);
    bool PowerUpEnabled() const;
    /// For the power-up offer: false as it opens, true once it has closed.
    void ShowOnPowerPopup(bool state);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnMiningStatusChanged(bool state);
    void OnDayChanged(bool day);

    bool _currentMiningStatus = false;
    bool _powerUpShowed = false;
};

/// Shows the power bar's frame while a game state holds.
class PowerCapsuleBar : public engine::Component {
public:
    // Authored.
    engine::Ref<engine::SceneObject> parent;
    engine::Ref<GameStateListener> activityListener;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStateUpdated(bool state);
};

}  // namespace game

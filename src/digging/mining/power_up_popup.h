#pragma once

#include "engine/world/component.h"

namespace game {

enum class CharacterUpgradeType;

/// Offers a boost as the player goes down into the mine. It holds no offers, so it never opens.
class PowerUpPopup : public engine::Component {
public:
    inline static engine::Event<bool> OnPowerUpStateChanged;
    /// With the stat and its multiplier.
    inline static engine::Event<CharacterUpgradeType, float> OnTemporaryUpgradeBought;

    static bool IsShowing() { return false; }
    bool IsAnyActive() { return false; }
    void Show() {}
    void Hide() {}
};

}  // namespace game

#pragma once

#include "engine/world/component.h"

namespace game {

/// Offers a boost as the player goes down into the mine. It holds no offers, so it never opens.
class PowerUpPopup : public engine::Component {
public:
    inline static engine::Event<bool> OnPowerUpStateChanged;

    static bool IsShowing() { return false; }
    bool IsAnyActive() { return false; }
    void Show() {}
    void Hide() {}
};

}  // namespace game

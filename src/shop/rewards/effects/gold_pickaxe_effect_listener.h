#pragma once

#include "engine/world/component.h"
#include "presentation/ui/toggles.h"

namespace game {

class GameStateListener;

/// Shows what goes with the lent gold pickaxe while its condition holds.
class GoldPickaxeEffectListener : public engine::Component {
public:
    // Authored.
    engine::Ref<GameStateListener> gameStateListener;
    ToggleStarterPack activityPack;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStateUpdated(bool state);
};

}  // namespace game

#pragma once

#include "foundation/managers/light_manager.h"

namespace game {

/// Gives a scene without a clock its light of day or of night.
class LightSetter : public engine::Component {
public:
    // Authored.
    engine::Ref<LightManager> lightManager;
    bool isDay = false;
    /// How long the change takes.
    float value = 0.1f;

private:
    void OnStart() override { lightManager->SetDayValues(isDay, value); }
};

}  // namespace game

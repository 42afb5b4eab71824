#pragma once

#include "presentation/effects/effects_container.h"
#include "presentation/ui/toggles.h"

namespace game {

/// Chooses one graphics quality, and looks selected while that one is in force.
class QualitySettingButton : public engine::Component {
public:
    // Authored.
    int qualityType = 0;
    engine::Ref<engine::Button> button;
    ToggleStarterPack toggle;
    EffectsContainer selectEffect;

private:
    void OnEnable() override { LoadState(); }
    void OnStart() override;
    void OnDestroy() override;
    void LoadState();
    void OnClick();
};

}  // namespace game

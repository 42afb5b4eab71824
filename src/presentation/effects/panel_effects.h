#pragma once

#include <vector>

#include "presentation/effects/effects_container.h"

namespace game {

class ToggleablePanel;

/// Shows one set of panels and hides another; a reset does the opposite.
class PanelContainerEffect : public BaseAnimationEffect {
public:
    // Authored.
    std::vector<engine::Ref<ToggleablePanel>> activePanels, inactivePanels;

    void PlayEffect() override { SetPanels(true); }
    void ResetEffect() override { SetPanels(false); }

private:
    void SetPanels(bool state);
};

class ToggleablePanelEffect : public BaseAnimationEffect {
public:
    // Authored.
    engine::Ref<ToggleablePanel> panel;
    bool setActivityFromZero = false;  ///< Plays the whole transition, whatever state the panel is in.

    void PlayEffect() override;
    void ResetEffect() override;
};

}  // namespace game

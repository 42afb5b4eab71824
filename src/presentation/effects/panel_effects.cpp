/*
 * Drives toggleable panels from effects, either as two opposite sets or as a single panel.
 */
#include "presentation/effects/panel_effects.h"

#include "presentation/ui/toggleable_panel.h"

namespace game {

void PanelContainerEffect::SetPanels(bool state) {
    for (const auto& panel : activePanels) panel->SetActivity(state);
    for (const auto& panel : inactivePanels) panel->SetActivity(!state);
}

void ToggleablePanelEffect::PlayEffect() {
    // Forces the opposite state first, so that Show has a full transition to run even on an open
    // panel.
    if (setActivityFromZero) panel->ForceSetActivity(false, false, true);
    panel->Show();
}

void ToggleablePanelEffect::ResetEffect() {
    if (setActivityFromZero) panel->ForceSetActivity(true, false, true);
    panel->Hide();
}

}  // namespace game

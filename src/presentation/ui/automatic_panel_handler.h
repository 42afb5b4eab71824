#pragma once

#include "engine/world/component.h"

namespace game {

class ToggleablePanel;

/// Shows a hint for a while.
class AutomaticPanelHandler : public engine::Component {
public:
    // Authored.
    engine::Ref<ToggleablePanel> panel;

    engine::Ref<ToggleablePanel> Panel() const { return panel; }

    /// Ignored while the panel is up or still on its way out.
    void ShowAndHide(float duration);

private:
    void OnDisable() override;
    engine::Routine ShowFor(float duration);

    bool _hasActionOnQueue = false;
    engine::RoutineHandle _showing;
};

}  // namespace game

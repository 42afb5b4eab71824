#pragma once

#include <string>

#include "engine/world/component.h"

namespace game {

class ToggleablePanel;

/// Shows a panel whenever it is enabled, as late and as animated as the remote configuration says.
class DelayedPanelShower : public engine::Component {
public:
    /// After its panel, which hides itself as it is created.
    DelayedPanelShower() { executionOrder = 1; }

    // Authored.
    engine::Ref<ToggleablePanel> panel;
    std::string id;

private:
    void OnEnable() override;
};

}  // namespace game

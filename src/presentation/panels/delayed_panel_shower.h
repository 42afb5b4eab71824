#pragma once

#include <string>

#include "engine/world/component.h"

namespace game {

class ToggleablePanel;

/// Shows a panel whenever it is enabled, as late and as animated as the remote configuration says.
class DelayedPanelShower : public engine::Component {
public:
    // Authored.
    engine::Ref<ToggleablePanel> panel;  ///< It must be created first.
    std::string id;

private:
    void OnEnable() override;
};

}  // namespace game

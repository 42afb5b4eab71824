#pragma once

#include "presentation/panels/toggleable_panel.h"

namespace game {

class ISettingsPanel;

/// The popup with the player's options.
class SettingsPanel : public ToggleablePanel {
public:
    engine::Ref<ISettingsPanel> listener;
};

}  // namespace game

#pragma once

#include "content/art/ui_kit.h"
#include "presentation/panels/settings_panel.h"

namespace content {

struct SettingsParts {
    /// A row for further buttons, beside the version.
    kit::Node footer;
};

kit::Widget<game::SettingsPanel, SettingsParts> AddSettings(kit::Node canvas);

/// The graphics presets between which the settings choose.
void AddQualityHandler(engine::SceneObject& object);

}  // namespace content

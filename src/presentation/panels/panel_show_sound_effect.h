#pragma once

#include <string>

#include "engine/world/component.h"

namespace game {

class ToggleablePanel;

/// Plays a sound each time a panel begins to show.
class PanelShowSoundEffect : public engine::Component {
public:
    // Authored.
    std::string soundId;
    engine::Ref<ToggleablePanel> panel;

private:
    void OnStart() override;
    void OnPanelShow();
};

}  // namespace game

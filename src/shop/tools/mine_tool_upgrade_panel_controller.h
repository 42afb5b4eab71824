#pragma once

#include "presentation/ui/fade_panel.h"

namespace game {

/// The shop of digging tools.
class MineToolUpgradePanelController : public FadePanel {
public:
    /// Brings the equipped tool's card into view. Without cards there is nowhere to scroll to.
    void ScrollToCurrentPanel() {}
};

}  // namespace game

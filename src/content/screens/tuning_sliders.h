#pragma once

#include "content/art/ui_widget.h"

namespace game {
class DebugVariableController;
}

namespace content {

/// A column of the developers' sliders. It collects them whenever it is shown.
game::DebugVariableController& AddTuningSliders(kit::Node parent);

}  // namespace content

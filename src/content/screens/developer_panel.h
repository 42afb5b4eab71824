#pragma once

#include "content/art/ui_kit.h"
#include "firstplay/devtools/editor_panel.h"

namespace content {

/// The developers' panel, hidden, and the frame-rate overlay that it switches.
game::EditorPanel& AddDeveloperPanel(kit::Node canvas);

}  // namespace content

#pragma once

#include "content/art/ui_kit.h"

namespace content {

/// A level's two info bubbles: one in the hint region of its canvas, and one on `worldRoot`, which moves about.
void AddInfoBubbles(kit::Node canvas, engine::SceneObject& worldRoot);

}  // namespace content

#pragma once

#include "content/art/ui_kit.h"

namespace content {

/// The collection's popup, with a row for each gem.
void AddGemPanel(kit::Node canvas);

/// The button, and under `flightRoot` the canvas in the world over which found gems fly to it.
void AddGemButton(kit::Node column, engine::SceneObject& flightRoot);

}  // namespace content

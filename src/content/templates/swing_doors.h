#pragma once

#include "engine/engine.h"

namespace content {

/// The two leaves of a work room's doorway, which open as the player comes near. The object stands where the frame
/// does, and is not turned.
void AddSwingDoors(engine::SceneObject& object, engine::Color color);

}  // namespace content

#pragma once

#include "content/scenes/prison/floor_plan.h"
#include "content/templates/cameras.h"

namespace content {

struct DigLevel;

CameraSpec SpecOf(const plan::View& view);

/// The yard's, the mine's, the fight's and the riding camera. Each cell brings its own.
void AddDigCameras(DigLevel& dig);

}  // namespace content

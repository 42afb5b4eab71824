#pragma once

#include "engine/render/pipeline/painter.h"

namespace engine {

class Camera;

/// The sky's gradient, behind everything. Only the pixels that nothing solid covers are shaded.
void PaintSky(Painter& painter, const Camera& camera);

/// The screen tints' vignettes, in an overlay pass of the given size and under its canvases.
void PaintVignettes(Painter& painter, Vector2 screenSize);

}  // namespace engine

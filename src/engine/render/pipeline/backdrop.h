#pragma once

#include "engine/render/pipeline/painter.h"

namespace engine {

class Camera;

/// Paints the sky's gradient behind everything and gives the colour to clear to. Looking down, that colour is all.
Color PaintSky(Painter& painter, const Camera& camera);

/// The screen tints' vignettes, in an overlay pass of the given size and under its canvases.
void PaintVignettes(Painter& painter, Vector2 screenSize);

}  // namespace engine

#pragma once

#include "engine/render/pipeline/gl_device.h"
#include "engine/render/pipeline/view.h"

namespace engine {

class Light;

/// The latest directional light, or null.
const Light* FindSun();

/// A pass for the view with the scene's sun, ambient light and spots, but without shadows or tints.
Pass LitPass(const View& view);
/// The same under a fixed daylight from over the viewer's shoulder, for models shown in the interface.
Pass StudioPass(const View& view);

/// All the screen tints at their weights, as one map of colours.
Matrix4 ColorGrade();

}  // namespace engine

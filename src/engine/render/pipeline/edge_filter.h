#pragma once

#include "engine/render/pipeline/gl_handle.h"

namespace engine {

/// Softens jagged edges by blurring along them. It is not as good as several samples for each pixel,
/// but costs a software rasteriser less than half as much.
class EdgeFilter {
public:
    EdgeFilter();

    /// Filters what has been drawn into the current target so far, and leaves its depth alone.
    void Apply();

private:
    GlHandle _program;
    GlHandle _copy;
    int _width = 0;
    int _height = 0;
};

}  // namespace engine

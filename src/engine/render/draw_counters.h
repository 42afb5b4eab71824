#pragma once

namespace engine {

/// The work of one drawn frame, shadows and interface included.
struct DrawCounters {
    int drawCalls = 0;
    int triangles = 0;
};

}  // namespace engine

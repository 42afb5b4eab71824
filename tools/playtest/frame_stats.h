#pragma once

#include <string>
#include <vector>

#include "engine/render/draw_counters.h"

namespace playtest {

/// What the frames since the last report cost.
class FrameStats {
public:
    void AddSimulation(double milliseconds) { _simulation.push_back(static_cast<float>(milliseconds)); }
    void AddDrawing(double milliseconds, const engine::DrawCounters& counters);

    /// One line of JSON. Counting starts again.
    std::string TakeReport();

private:
    std::vector<float> _simulation;
    std::vector<float> _drawing;
    engine::DrawCounters _most;
};

}  // namespace playtest

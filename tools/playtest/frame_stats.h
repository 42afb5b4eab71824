#pragma once

#include <string>
#include <vector>

#include "engine/render/draw_counters.h"

namespace playtest {

/// What the frames since the last report cost.
class FrameStats {
public:
    /// A frame's simulation, by the wall clock and by the processor time it took.
    void AddSimulation(double milliseconds, double processorMilliseconds);
    void AddDrawing(double milliseconds, const engine::DrawCounters& counters);

    /// One line of JSON. Counting starts again.
    std::string TakeReport();

private:
    std::vector<float> _simulation;
    std::vector<float> _simulationProcessor;
    std::vector<float> _drawing;
    engine::DrawCounters _most;
};

}  // namespace playtest

/*
 * Gathers frame timings and peak draw counts, then turns them into one JSON line and starts
 * afresh.
 */
#include "frame_stats.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "engine/engine.h"

namespace playtest {
namespace {

// Takes a copy, since sorting would disturb the caller's order. The index rounds down: of 200
// times, p99 is at 199 * 99 / 100 = 197. No times give zeros.
std::string Spread(std::vector<float> times) {
    std::ranges::sort(times);
    const auto at = [&](size_t percent) { return times.empty() ? 0 : times[(times.size() - 1) * percent / 100]; };
    return fmt::format(R"({{"median":{:.3f},"p99":{:.3f},"max":{:.3f}}})", at(50), at(99), at(100));
}

// The second field of statm is the resident size in pages: 25600 pages of 4096 bytes make 100.
double ResidentMegabytes() {
    double pages = 0, residentPages = 0;
    std::ifstream("/proc/self/statm") >> pages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

}  // namespace

void FrameStats::AddSimulation(double milliseconds, double processorMilliseconds) {
    _simulation.push_back(static_cast<float>(milliseconds));
    _simulationProcessor.push_back(static_cast<float>(processorMilliseconds));
}

// Each maximum is kept separately, so the two may come from different frames.
void FrameStats::AddDrawing(double milliseconds, const engine::DrawCounters& counters) {
    _drawing.push_back(static_cast<float>(milliseconds));
    _most.drawCalls = std::max(_most.drawCalls, counters.drawCalls);
    _most.triangles = std::max(_most.triangles, counters.triangles);
}

// Object count and memory are those at the moment of the report.
std::string FrameStats::TakeReport() {
    const FrameStats taken = std::exchange(*this, {});
    return fmt::format(
        R"({{"frames":{},"sim_ms":{},"sim_cpu_ms":{},"draw_ms":{},"draw_calls":{},"triangles":{},"objects":{},"rss_mb":{:.1f}}})",
        taken._simulation.size(), Spread(taken._simulation), Spread(taken._simulationProcessor), Spread(taken._drawing),
        taken._most.drawCalls, taken._most.triangles,
        engine::FindComponents<engine::Transform>(engine::Inactive::Include).size(), ResidentMegabytes());
}

}  // namespace playtest

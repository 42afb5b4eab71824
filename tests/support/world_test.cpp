/*
 * Runs a world frame by frame while collecting the log and counting faults. The constructor
 * installs the log sink before it creates the world, and the destructor takes things down in the
 * reverse order. The log reaches standard error only when the test has failed.
 */
#include "support/world_test.h"

#include <algorithm>

#include "engine/core/screen.h"
#include "engine/storage/data_folder.h"

namespace support {

// The fault count outlives a single test, so the count at the start is the baseline.
WorldTest::WorldTest() : _knownFaults(engine::FaultCount()) {
    engine::Log::SetSink([this](engine::LogLevel level, std::string_view text, engine::LogOutput output) {
        const std::lock_guard lock(_logMutex);
        _log.push_back({level, std::string(text), output});
    });
    engine::Random::Seed(1);
    // The picture's size is the process's, and a test may have changed it.
    engine::Screen::SetSize(540, 960);
    engine::Screen::SetDpi(200);
    _world = std::make_unique<engine::World>();
}

WorldTest::~WorldTest() {
    // The world goes first, while the sink still records what its teardown logs. The sink captures
    // this, so it must be removed before the fixture is gone.
    _world.reset();
    engine::DataFolder::Flush();
    engine::Log::SetSink({});
    EXPECT_EQ(TakeFaults(), 0) << "the game faulted";
    if (!HasFailure()) return;
    for (const auto& line : _log) engine::Log::WriteToStandardError(line.level, line.text);
}

void WorldTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) _world->Step(kFrame);
}

// Rounds to whole frames: 0.2 s is 12, and under half a frame is none.
void WorldTest::RunFor(float seconds) { Step(engine::RoundToInt(seconds / kFrame)); }

bool WorldTest::RunUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is checked before the first step and again after the last: 10 s allows 600
    // steps and 601 checks.
    for (int frames = engine::RoundToInt(seconds / kFrame); !condition(); --frames) {
        if (frames <= 0) return false;
        Step();
    }
    return true;
}

engine::SceneObject& WorldTest::Build(const std::string& name, const engine::Template::Builder& build) {
    return engine::Assets::Create<engine::Template>(name, build).Instantiate();
}

int WorldTest::Logged(std::string_view text) {
    const std::lock_guard lock(_logMutex);
    return std::ranges::count_if(_log, [&](const Line& line) { return line.text.find(text) != std::string::npos; });
}

int WorldTest::Printed(std::string_view text) {
    const std::lock_guard lock(_logMutex);
    return std::ranges::count_if(_log, [&](const Line& line) {
        return line.output == engine::LogOutput::Printed && line.text.find(text) != std::string::npos;
    });
}

// Moves the baseline too: with 3 known and 5 counted it returns 2, and then 0.
int WorldTest::TakeFaults() { return engine::FaultCount() - std::exchange(_knownFaults, engine::FaultCount()); }

}  // namespace support

namespace glm {

// GoogleTest finds these by argument-dependent lookup, so they must stay in the vectors' own
// namespace.
void PrintTo(const vec2& v, std::ostream* out) { *out << '(' << v.x << ", " << v.y << ')'; }
void PrintTo(const vec3& v, std::ostream* out) { *out << '(' << v.x << ", " << v.y << ", " << v.z << ')'; }

}  // namespace glm

#include "driver.h"

#include <thread>

#include "content/game.h"
#include "engine/data/date_time.h"
#include "engine/engine.h"
#include "engine/render/graphics.h"
#include "engine/render/texture.h"
#include "engine/window/quit_signals.h"

namespace playtest {
namespace {

using Clock = std::chrono::steady_clock;

template <class Work>
double Milliseconds(Work work) {
    const Clock::time_point start = Clock::now();
    work();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

}  // namespace

Driver::Driver(const DriverOptions& options) : _options(options), _run(options) {
    engine::Random::Seed(options.seed);
    engine::WallClock::Set(engine::DateTime::ParseIso(options.date).value_or(engine::DateTime::Now()));
    _run.Start(options.scene.empty() ? content::kFirstScene : options.scene);
}

double Driver::Now() const { return engine::Time::RealNow(); }

void Driver::Step() {
    if (GetWorld().QuitRequested() || engine::QuitSignals::Received()) throw Quit();
    if (_options.realTime) {
        _nextFrame = std::max(_nextFrame + std::chrono::microseconds(16667), Clock::now());
        std::this_thread::sleep_until(_nextFrame);
    }

    engine::WallClock::Advance(engine::TimeSpan::FromSeconds(kFrame));
    _stats.AddSimulation(Milliseconds([this] { GetWorld().Step(kFrame); }));
    if (_options.draw) {
        engine::Graphics& graphics = GetGraphics();
        const double time = Milliseconds([&] {
            graphics.DrawFrame();
            graphics.WaitUntilDrawn();
        });
        _stats.AddDrawing(time, graphics.Counters());
    }
    if (engine::FaultCount() > 0) throw Failure("the game faulted; see the log above");
}

void Driver::Wait(double seconds) {
    WaitUntil(seconds, [] { return false; });
}

bool Driver::WaitUntil(double seconds, const std::function<bool()>& condition) {
    for (int frames = engine::RoundToInt(seconds / kFrame); !condition(); --frames) {
        if (frames <= 0) return false;
        Step();
    }
    return true;
}

void Driver::Shoot(const std::string& file) {
    if (!GetGraphics().Capture().SavePng(file)) throw Failure("cannot write " + file);
}

engine::Graphics& Driver::GetGraphics() {
    if (!_window) {
        const engine::WindowOptions options{
            .title = "playtest", .width = _options.width, .height = _options.height, .offscreen = true};
        _window = std::make_unique<engine::Window>(options);
    }
    return _window->GetGraphics();
}

}  // namespace playtest

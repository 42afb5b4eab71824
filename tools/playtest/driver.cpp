/*
 * Advances the game in fixed frames of 1/60 s and measures what each one costs. Wait and WaitUntil
 * both go through Step, which moves the wall clock, steps the world, lets the encounters look at
 * the result and draws if asked. A script ends by exception: signals and quit requests are checked
 * before a frame, faults after it.
 */
#include "driver.h"

#include <ctime>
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

/// The processor time this thread has had, which a busy machine does not inflate as it does the wall clock's.
double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

}  // namespace

// The seed and the date are set before Start, so that the first scene already sees them. A date
// that does not parse falls back to the present.
Driver::Driver(const DriverOptions& options) : _options(options), _run(options) {
    engine::Random::Seed(options.seed);
    engine::WallClock::Set(engine::DateTime::ParseIso(options.date).value_or(engine::DateTime::Now()));
    _run.Start(options.scene.empty() ? content::kFirstScene : options.scene);
}

double Driver::Now() const { return engine::Time::RealNow(); }

void Driver::Step() {
    StopOnSignal();
    if (GetWorld().QuitRequested()) throw Quit();
    if (_options.realTime) {
        // A late frame moves the deadline up to now, so lost time is not made up by a burst of
        // short frames.
        _nextFrame = std::max(_nextFrame + std::chrono::microseconds(16667), Clock::now());
        std::this_thread::sleep_until(_nextFrame);
    }

    engine::WallClock::Advance(engine::TimeSpan::FromSeconds(kFrame));
    const double processorBefore = ThreadMilliseconds();
    const double wall = Milliseconds([this] { GetWorld().Step(kFrame); });
    _stats.AddSimulation(wall, ThreadMilliseconds() - processorBefore);
    _met.Look();
    if (_options.draw) {
        engine::Graphics& graphics = GetGraphics();
        // The wait belongs inside the measurement, which would otherwise leave out drawing still
        // under way when DrawFrame returns.
        const double time = Milliseconds([&] {
            graphics.DrawFrame();
            graphics.WaitUntilDrawn();
        });
        _stats.AddDrawing(time, graphics.Counters());
    }
    if (engine::FaultCount() > 0) throw Failure("the game faulted; see the log above");
}

void Driver::StopOnSignal() {
    if (const int signal = engine::QuitSignals::Signal()) throw Stopped{signal};
}

void Driver::Wait(double seconds) {
    WaitUntil(seconds, [] { return false; });
}

bool Driver::WaitUntil(double seconds, const std::function<bool()>& condition) {
    // The condition is asked before each step and once more after the last: 0.5 s gives 30 steps
    // and up to 31 checks. With zero seconds it is asked once and nothing steps.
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
    // Made on first use, so a run that neither draws nor shoots opens no window.
    if (!_window) {
        const engine::WindowOptions options{
            .title = "playtest", .width = _options.width, .height = _options.height, .offscreen = true};
        _window = std::make_unique<engine::Window>(options);
    }
    return _window->GetGraphics();
}

}  // namespace playtest

#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/game_run.h"
#include "encounters.h"
#include "engine/window/window.h"
#include "frame_stats.h"

namespace playtest {

/// A line of the script did not hold.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The game has asked to quit, or the script has.
struct Quit {};

/// The process was told to end, by SIGINT or SIGTERM: the script stops where it is.
struct Stopped {
    int signal = 0;
};

struct DriverOptions : app::Options {
    std::string scene;  ///< Empty: the game's first.
    uint64_t seed = 1;
    std::string date;         ///< Empty: now.
    std::string endDateFile;  ///< Where the wall clock at the end is written, if anywhere.
    std::string typesFile;    ///< Where the component classes created are added at the end, if anywhere.
    bool draw = false;
    bool realTime = false;
};

/// Runs the real game on a simulated clock.
class Driver {
public:
    static constexpr float kFrame = 1.0f / 60;

    explicit Driver(const DriverOptions& options);

    engine::World& GetWorld() { return _run.GetWorld(); }
    FrameStats& Stats() { return _stats; }
    /// Seconds since the start, pauses included.
    double Now() const;

    /// Throws Failure when the game faults, Quit when it has asked to, and Stopped when a signal came.
    void Step();
    /// Throws Stopped when a signal has told the process to end. Every frame asks it, so that no line runs on.
    static void StopOnSignal();
    void Wait(double seconds);
    /// Steps until the condition holds, and answers whether it did in time.
    bool WaitUntil(double seconds, const std::function<bool()>& condition);

    void Shoot(const std::string& file);

private:
    engine::Graphics& GetGraphics();

    DriverOptions _options;
    app::GameRun _run;
    Encounters _met;
    std::unique_ptr<engine::Window> _window;
    FrameStats _stats;
    std::chrono::steady_clock::time_point _nextFrame = std::chrono::steady_clock::now();
};

}  // namespace playtest

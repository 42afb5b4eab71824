/*
 * Runs the game as a program: reads the command line, plays until the window's loop returns, and
 * turns the outcome into an exit status. A standard exception from the set-up or from play ends as
 * one line on standard error and a failure status.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <exception>
#include <random>

#include "app/game_run.h"
#include "app/options.h"
#include "engine/audio/audio.h"
#include "engine/math/random.h"
#include "engine/window/quit_signals.h"
#include "engine/window/window.h"

namespace {

void Play(const app::Options& options) {
    engine::QuitSignals::Catch();
    engine::Random::Seed(std::random_device()());
    // Made before the window, so destroyed after it: the window does not outlive the world that it
    // runs.
    app::GameRun run(options);
    engine::Window window({.title = "Tarnwick", .width = options.width, .height = options.height});
    engine::Audio::SetDevice(engine::AudioDevice::OpenDefault());
    run.Start();
    window.Run(run.GetWorld());
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App program("Work by day, dig by night, and break out of Tarnwick prison.", "tarnwick");
    app::Options options;
    if (const std::optional<int> status = app::ParseCommandLine(program, options, argc, argv)) return *status;

    try {
        Play(options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "tarnwick: {}\n", error.what());
        return EXIT_FAILURE;
    }
}

#include <fmt/format.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "engine/core/fault.h"
#include "engine/data/date_time.h"
#include "engine/storage/data_folder.h"
#include "engine/window/quit_signals.h"
#include "inspect.h"
#include "script.h"

namespace playtest {
namespace {

/// Where `remember` keeps its values in the data folder, for the runs after this one.
constexpr const char* kMemoryFile = "playtest_memory.json";
/// A run that a signal stopped exits with this and the signal's number.
constexpr int kSignalStatusBase = 128;

void ShowLastScreen(Driver& driver) {
    const std::string file = std::filesystem::temp_directory_path() / fmt::format("playtest-{}.png", getpid());
    try {
        driver.Shoot(file);
        fmt::print(stderr, "  screenshot: {}\n", file);
    } catch (const std::exception& error) {
        fmt::print(stderr, "  no screenshot: {}\n", error.what());
    }
}

int RunLines(Driver& driver, std::istream& lines, const DriverOptions& options) {
    Script script(driver, options.seed, std::filesystem::path(options.dataDir) / kMemoryFile);
    std::string line;
    int number = 0;
    try {
        while (std::getline(lines, line)) {
            ++number;
            Driver::StopOnSignal();
            script.Run(line);
        }
    } catch (const Quit&) {
    } catch (const Stopped& stop) {
        // As a shell reports a command that a signal ended.
        fmt::print(stderr, "playtest: stopped by a signal at line {}: {}\n  {}, at {:.2f} s\n", number, line,
                   strsignal(stop.signal), driver.Now());
        return kSignalStatusBase + stop.signal;
    } catch (const BadScript& error) {
        fmt::print(stderr, "playtest: line {} is wrong: {}\n  {}\n", number, line, error.what());
        return app::kBadUsageStatus;
    } catch (const Failure& error) {
        fmt::print(stderr, "playtest: line {} failed at {:.2f} s: {}\n  {}\n", number, driver.Now(), line,
                   error.what());
        ShowLastScreen(driver);
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

/// The wall clock rounded up to a whole second, in the form that --date takes, so that a run started from it is not
/// earlier than this one's end.
void WriteEndDate(const std::string& file) {
    const engine::DateTime now = engine::DateTime::UtcNow();
    const int64_t second = engine::TimeSpan::FromSeconds(1).Ticks();
    const int64_t ticks = (now.Ticks() + second - 1) / second * second;
    std::ofstream out(file);
    out << engine::DateTime::FromTicks(ticks, true).Format("yyyy-MM-ddTHH:mm:ss") << "Z\n";
    out.close();
    if (!out) throw std::runtime_error("cannot write " + file);
}

/// Adds a line with the component classes created in this run, as `types` prints it, so that several runs can
/// gather into one file whether or not their scripts held.
void AppendTypes(const std::string& file) {
    std::ofstream out(file, std::ios::app);
    out << CreatedTypes() << '\n';
    out.close();
    if (!out) throw std::runtime_error("cannot write " + file);
}

int Play(const DriverOptions& options, std::istream& lines) {
    int status = EXIT_FAILURE;
    try {
        Driver driver(options);
        status = RunLines(driver, lines, options);
        driver.GetWorld().Quit();
        if (!options.endDateFile.empty()) WriteEndDate(options.endDateFile);
        if (!options.typesFile.empty()) AppendTypes(options.typesFile);
    } catch (const std::exception& error) {
        fmt::print(stderr, "playtest: {}\n", error.what());
        return EXIT_FAILURE;
    }
    if (status != EXIT_SUCCESS || engine::FaultCount() == 0) return status;
    fmt::print(stderr, "playtest: the game faulted; see the log above\n");
    return EXIT_FAILURE;
}

void AddOptions(CLI::App& program, DriverOptions& options) {
    const auto isDate = [](const std::string& text) {
        return engine::DateTime::ParseIso(text) ? std::string()
                                                : fmt::format("'{}' is not a date like 2025-03-09T14:30:00", text);
    };
    // The last one counts, so that a seed given to a script's runner wins over the script's own.
    program.add_option("--seed", options.seed, "Seeds the game's luck and the monkey's (1)")
        ->type_name("N")
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    program.add_option("--date", options.date, "The wall clock at the start (now)")
        ->type_name("YYYY-MM-DDTHH:MM:SS")
        ->check(isDate);
    program
        .add_option("--end-date", options.endDateFile,
                    "Writes the wall clock at the end to this file, as --date takes it")
        ->type_name("FILE");
    program
        .add_option("--types-file", options.typesFile,
                    "Adds a line with the component classes created in the run to this file at the end")
        ->type_name("FILE");
    program.add_option("--scene", options.scene, "Opens this scene in place of the game's first")->type_name("NAME");
    program.add_flag("--draw", options.draw, "Draws every frame, not only for 'shot'");
    program.add_flag("--real-time", options.realTime, "Keeps pace with the wall clock, for a live backend");
}

}  // namespace
}  // namespace playtest

int main(int argc, char** argv) {
    CLI::App program("Plays Tarnwick from a script, as a player would. See docs/playtest.md.", "playtest");
    playtest::DriverOptions options;
    std::string scriptFile;
    playtest::AddOptions(program, options);
    program.add_option("SCRIPT", scriptFile, "The play script, or - for standard input")->required();
    if (const std::optional<int> status = app::ParseCommandLine(program, options, argc, argv)) return *status;

    std::ifstream file;
    if (scriptFile != "-") file.open(scriptFile);
    if (!file) {
        fmt::print(stderr, "playtest: cannot read {}\n", scriptFile);
        return app::kBadUsageStatus;
    }

    engine::QuitSignals::Catch();
    const bool isTemporary = options.dataDir.empty();
    if (isTemporary) options.dataDir = engine::DataFolder::CreateTemporary();
    const int status = playtest::Play(options, file.is_open() ? file : std::cin);
    if (isTemporary) std::filesystem::remove_all(options.dataDir);
    return status;
}

/*
 * Checks which log lines reach standard error while a run is alive: those at or above the level in
 * its settings, unless they are marked as kept only.
 */
#include "app/game_run.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/core/log.h"

namespace app {
namespace {

TEST(GameRunTest, PrintsLinesFromTheSettingsLevelUpButNoneThatAreOnlyKept) {
    // The process id keeps test processes that run side by side out of each other's directory.
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("game_run_test_" + std::to_string(getpid()));
    {
        Options options;
        options.dataDir = root.string();
        const GameRun run(options);
        testing::internal::CaptureStderr();
        engine::Log::Info("a note");
        engine::Log::Write(engine::LogLevel::Warning, "a warning");
        engine::Log::Write(engine::LogLevel::Warning, "a kept warning", engine::LogOutput::KeptOnly);
        engine::Log::Write(engine::LogLevel::Error, "a kept error", engine::LogOutput::KeptOnly);
        // The comparison is exact, so the note and both kept lines must be absent, even the kept
        // error, which ranks above the printed warning.
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "warning: a warning\n");
    }
    // The inner block has ended the run by now, so its directory is not deleted under it.
    engine::Log::SetSink({});
    std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace app

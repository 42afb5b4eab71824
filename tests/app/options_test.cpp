/*
 * Feeds command lines to the parser and checks both the options it fills in and the status it
 * returns: nothing when the program should go on, 0 after help or version, 2 after a bad option.
 */
#include "app/options.h"

#include <gtest/gtest.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <vector>

namespace app {
namespace {

// The program's name goes in front because the parser, like main, expects it as the first
// argument; the count is taken after that.
std::optional<int> Parse(std::vector<const char*> arguments, Options& options) {
    CLI::App program("", "tarnwick");
    arguments.insert(arguments.begin(), "tarnwick");
    return ParseCommandLine(program, options, static_cast<int>(arguments.size()), arguments.data());
}

TEST(OptionsTest, ReadsEveryOptionAndEndsWellAfterHelpOrVersion) {
    Options options;
    EXPECT_EQ(Parse({"--size", "720x1280", "--data-dir", "saves", "--remote-config=a.json"}, options), std::nullopt);
    EXPECT_EQ(options.width, 720);
    EXPECT_EQ(options.height, 1280);
    EXPECT_EQ(options.dataDir, "saves");
    EXPECT_EQ(options.remoteConfig, "a.json");
    EXPECT_EQ(Parse({"--help"}, options), 0);
    EXPECT_EQ(Parse({"--version"}, options), 0);
}

TEST(OptionsTest, ABadOptionGetsOneLineAndStatusTwo) {
    // These cover an unknown option, a stray word, a missing value and malformed sizes. The last
    // width, 99999999999, is beyond the 2147483647 that a 32-bit int can hold.
    for (const char* bad : {"--nonsense", "stray", "--data-dir", "--size=540", "--size=0x960", "--size=-5x960",
                            "--size=540x960x2", "--size=99999999999x960"}) {
        Options options;
        // Capturing starts afresh for each case, so the count of line ends belongs to that case
        // alone.
        testing::internal::CaptureStderr();
        EXPECT_EQ(Parse({bad}, options), 2) << bad;
        EXPECT_EQ(std::ranges::count(testing::internal::GetCapturedStderr(), '\n'), 1) << bad;
    }
}

}  // namespace
}  // namespace app

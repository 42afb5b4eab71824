#pragma once

#include <optional>
#include <string>

namespace CLI {
class App;
}

namespace app {

inline constexpr int kBadUsageStatus = 2;

/// What the command line can choose, for the game and for the tools that run it.
struct Options {
    std::string dataDir;       ///< Empty: the user's usual folder.
    std::string remoteConfig;  ///< Empty: the shipped file.
    int width = 540;
    int height = 960;
};

/// Adds the shared options to a program's own and reads the command line. Gives the exit status if the program
/// should end now: after the help or the version, or after one line about a bad option.
std::optional<int> ParseCommandLine(CLI::App& program, Options& options, int argc, const char* const* argv);

}  // namespace app

/*
 * Reads the command line into Options and tells the caller whether to go on. The two paths are
 * stored by the parser itself, while --size goes through ParseSize, whose exception is caught
 * around the parse and reported like other bad options.
 */
#include "app/options.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <charconv>
#include <string_view>

namespace app {
namespace {

constexpr int kSmallestSide = 120;
constexpr int kLargestSide = 8192;

std::optional<int> ParseSide(std::string_view text) {
    int side = 0;
    // Reading stops at the first character that does not fit a number, so the end is checked too:
    // "540px" yields 540 but is refused. A number too big for an int sets the error.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
    const bool whole = error == std::errc() && end == text.data() + text.size();
    return whole && side >= kSmallestSide && side <= kLargestSide ? std::optional(side) : std::nullopt;
}

void ParseSize(std::string_view text, Options& options) {
    const std::size_t cross = text.find('x');
    const std::optional<int> width = ParseSide(text.substr(0, cross));
    const std::optional<int> height = cross == text.npos ? std::nullopt : ParseSide(text.substr(cross + 1));
    // Both sides are checked before either is stored, so a bad size changes nothing. For "540x960"
    // the cross is at 3; without a cross the height is empty.
    if (!width || !height) {
        throw CLI::ValidationError("--size", fmt::format("'{}' is not a size like 540x960, with sides from {} to {}",
                                                         text, kSmallestSide, kLargestSide));
    }
    options.width = *width;
    options.height = *height;
}

}  // namespace

std::optional<int> ParseCommandLine(CLI::App& program, Options& options, int argc, const char* const* argv) {
    program.set_version_flag("--version", "Tarnwick " TARNWICK_VERSION);
    program.add_option("--data-dir", options.dataDir, "The folder for settings and saves")->type_name("DIR");
    program.add_option("--remote-config", options.remoteConfig, "The remote parameters, as one JSON object")
        ->type_name("FILE");
    const auto parseSize = [&options](const std::string& text) { ParseSize(text, options); };
    program.add_option_function<std::string>("--size", parseSize, "The picture's size (540x960)")->type_name("WxH");

    try {
        program.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::Success& helpOrVersion) {
        // Success is itself a ParseError, so it is caught first, or --help would count as a bad
        // option.
        return program.exit(helpOrVersion);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "{}: {} (see --help)\n", program.get_name(), error.what());
        return kBadUsageStatus;
    }
}

}  // namespace app

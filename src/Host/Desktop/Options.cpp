/*
 * Turns the command line into options by letting CLI11 write each value into one struct that
 * already holds the defaults, so an option left out keeps its default. The checks run during the
 * parse. Their failures arrive as exceptions, as do the requests for help and version, and become
 * an exit code.
 */
#include "Host/Desktop/Options.h"

#include <random>
#include <sstream>

#include <CLI/CLI.hpp>

#include "Host/Desktop/Storage/DataFolder.h"

namespace Zarnel2::Desktop {
namespace {

Int2 ParseSize(const std::string& text) {
    constexpr int Shortest = 100, Longest = 8192;
    std::istringstream stream(text);
    Int2 size{0};
    char cross = 0;
    // The last condition holds only if the second number ran to the end of the text: 540x960
    // passes, while 540x960px stops at the p and is refused.
    const bool wellFormed = stream >> size.x >> cross >> size.y && cross == 'x' && stream.eof();
    if (wellFormed && std::min(size.x, size.y) >= Shortest && std::max(size.x, size.y) <= Longest) return size;
    throw CLI::ValidationError("--size", fmt::format("expected WxH, each from {} to {}", Shortest, Longest));
}

}  // namespace

std::variant<Options, int> ParseOptions(int argc, const char* const* argv) {
    Options options{.dataFolder = DefaultDataFolder(), .seed = std::random_device()()};
    const std::map<std::string, LogLevel> levels{
        {"info", LogLevel::Info}, {"warning", LogLevel::Warning}, {"error", LogLevel::Error}};
    const auto setSize = [&](const std::string& text) { options.size = ParseSize(text); };
    // The name is found here, since the IsMember check below refuses an unknown one before this is
    // called.
    const auto setLevel = [&](const std::string& name) { options.logLevel = levels.at(name); };

    CLI::App parser("Run a cup-noodle shop.", "zarnel");
    parser.set_version_flag("--version", "zarnel " ZARNEL_VERSION);
    // An empty path would put the player's files in whatever folder the game was started from.
    const auto notEmpty = [](const std::string& folder) { return folder.empty() ? "expected a folder" : ""; };
    parser.add_option("--data-dir", options.dataFolder, "Where progress and settings are kept")
        ->check(CLI::Validator(notEmpty, "DIR"))
        ->option_text("DIR");
    parser.add_option_function<std::string>("--size", setSize, "The window's size, such as 540x960")
        ->option_text("WxH");
    parser.add_option("--seed", options.seed, "Makes chance repeat itself; otherwise every run differs")
        ->option_text("N");
    parser
        .add_option_function<std::string>("--log-level", setLevel,
                                          "info, warning (the default) or error; to standard error")
        ->check(CLI::IsMember(levels))
        ->option_text("LEVEL");
    parser.add_flag("--debug", options.debug, "Adds the developers' panel");
    try {
        parser.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Prints the text that belongs to the error. The code is 0 for the help and the version,
        // and nonzero for a mistake.
        return parser.exit(error);
    }
    return options;
}

}  // namespace Zarnel2::Desktop

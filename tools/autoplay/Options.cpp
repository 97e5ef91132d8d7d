/*
 * Binds every option to a field of Options, so whatever is not given keeps the default from the
 * header. Parsing ends in one of two ways: the filled options, or an exit status when the parser
 * throws.
 */
#include "Options.h"

#include <CLI/CLI.hpp>

namespace Zarnel2::Autoplay {

std::variant<Options, int> ParseOptions(int argc, const char* const* argv) {
    Options options;
    CLI::App parser("Plays the shipped game without a window, and checks it as it goes.", "zarnel_autoplay");
    // Exactly one option of this group must be given; none or two is a parse error.
    CLI::App& job = *parser.add_option_group("Job")->require_option(1);
    // Zero is refused, so a count of 0 can only mean that this job was not asked for.
    job.add_option("--levels", options.levels, "Plays this many levels from the title screen, as a person would")
        ->check(CLI::PositiveNumber)
        ->option_text("N");
    job.add_option("--monkey", options.monkeyFrames, "Maltreats the game for at least this many frames")
        ->check(CLI::PositiveNumber)
        ->option_text("FRAMES");
    job.add_flag("--print-layout", options.printLayout, "Prints where the touch targets are, as JSON");

    parser.add_option("--seed", options.seed, "The same seed gives the same run; 1 by default")->option_text("N");
    parser.add_option("--locale", options.locale, "The language to play in, such as ja or zh-Hant")
        ->option_text("CODE");
    parser
        .add_option("--data-dir", options.dataFolder,
                    "Uses real files there: --levels goes on from the game it finds, and --monkey overwrites it")
        ->option_text("DIR");
    try {
        parser.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // A request for help arrives here as well: exit prints the help and returns 0, or prints
        // the error and returns another status.
        return parser.exit(error);
    }
    return options;
}

}  // namespace Zarnel2::Autoplay

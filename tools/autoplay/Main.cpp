/*
 * Runs the one job that the options ask for, with a single logbook, and turns the outcome into an
 * exit status. A job reports its failure by throwing.
 */
#include "Layout.h"
#include "Monkey/Monkey.h"
#include "Playthrough.h"

using namespace Zarnel2::Autoplay;

namespace {

void DoTheJob(const Options& options, Logbook& logbook) {
    if (options.printLayout) return fmt::print("{}\n", LayoutAsJson(options, logbook));
    if (options.levels > 0) return PlayLevels(options, logbook);
    Monkey(options, logbook).Run();
}

int Run(const Options& options) {
    Logbook logbook(options.seed);
    bool passed = true;
    try {
        DoTheJob(options, logbook);
    } catch (const std::exception& failure) {
        passed = false;
        logbook.PrintLastActions();
        fmt::print(stderr, "{:>9}  FAILED: {}\n", logbook.figures.frames, failure.what());
    }
    // After --print-layout no figures follow the JSON on standard output; the other jobs print
    // theirs here even when they have failed.
    if (!options.printLayout) fmt::print("{}\n", logbook.figures.ToJson(options.seed, passed));
    return passed ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    const std::variant<Options, int> parsed = ParseOptions(argc, argv);
    return parsed.index() == 0 ? Run(std::get<Options>(parsed)) : std::get<int>(parsed);
}

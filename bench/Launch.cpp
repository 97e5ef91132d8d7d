/*
 * Starts a probe through the shell and reads the one number that it prints, its peak memory in
 * megabytes. The clock runs from before the start until that number has arrived.
 */
#include "Launch.h"

#include <cstdio>

#include <fmt/core.h>

#include "Host/Desktop/Owned.h"
#include "Host/ScratchFolder.h"
#include "Meters.h"

namespace Zarnel2::Bench {
namespace {

Launch Run(const std::string& command) {
    const Reading before = Reading::Now();
    // With exec the probe takes the shell's place instead of running beside it.
    const Desktop::Owned<std::FILE, pclose> output(popen(("exec " + command).c_str(), "r"));
    double megabytes = 0;
    if (!output || std::fscanf(output.get(), "%lf", &megabytes) != 1) throw std::runtime_error(command + " failed");
    // Worked out before `output` closes, so waiting for the probe to exit is not in the time.
    return {(Reading::Now() - before).time.count(), megabytes};
}

}  // namespace

Launch Launch::OfBareWindow() {
    return Run("'" ZARNEL_PROBE_BARE "'");
}

Launch Launch::OfTitleScreen() {
    // New and empty for each start, and kept until the probe is done with it.
    const Testing::ScratchFolder folder;
    return Run(fmt::format("'{}' --size 540x960 --data-dir '{}'", ZARNEL_PROBE_TITLE, folder.path.string()));
}

}  // namespace Zarnel2::Bench

// Starts a probe as a process of its own, and times it until it has presented its picture.
#pragma once

namespace Zarnel2::Bench {

struct Launch {
    // Both throw a std::runtime_error when the probe shows nothing.
    static Launch OfBareWindow();
    static Launch OfTitleScreen();

    double milliseconds = 0;
    double peakMegabytes = 0;
};

}  // namespace Zarnel2::Bench

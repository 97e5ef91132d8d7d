// What a probe tells the benchmark that started it: one line with its peak memory, as soon as its picture is up.
#pragma once

#include <cstdio>
#include <fstream>
#include <string>

#include <GLES2/gl2.h>

namespace Zarnel2::Bench {

/// The most that this process has had resident. Unlike `getrusage`, this leaves out the process that started it.
inline double PeakMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != "VmHWM:") continue;
    double kibibytes = 0;
    status >> kibibytes;
    return kibibytes * 1024 / 1e6;
}

inline void ReportShown() {
    glFinish();
    std::printf("%f\n", PeakMegabytes());
    std::fflush(stdout);
}

}  // namespace Zarnel2::Bench

// What the command line asks for: exactly one of the three jobs, and what it runs with.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <variant>

namespace Zarnel2::Autoplay {

struct Options {
    int levels = 0;
    long monkeyFrames = 0;
    bool printLayout = false;

    std::uint32_t seed = 1;
    std::string locale;
    /// Empty to store nothing on disk.
    std::filesystem::path dataFolder;
};

/// The options, or the status to exit with once the help or a complaint has been printed.
std::variant<Options, int> ParseOptions(int argc, const char* const* argv);

}  // namespace Zarnel2::Autoplay

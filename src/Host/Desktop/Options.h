// What the command line says.
#pragma once

#include <filesystem>
#include <optional>
#include <variant>

#include "Engine/Core/Log.h"
#include "Engine/Render/Bitmap.h"

namespace Zarnel2::Desktop {

struct Options {
    std::filesystem::path dataFolder;
    std::optional<Int2> size;
    std::uint32_t seed = 0;
    LogLevel logLevel = LogLevel::Warning;
    bool debug = false;
};

/// The options to play with, or the code to exit with once the help, the version or a mistake has been printed.
std::variant<Options, int> ParseOptions(int argc, const char* const* argv);

}  // namespace Zarnel2::Desktop

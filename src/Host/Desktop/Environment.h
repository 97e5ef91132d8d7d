// What the game learns from the place where it was started.
#pragma once

#include <filesystem>
#include <string>

namespace Zarnel2::Desktop {

/// Those installed with the program, else those of the source tree that it was built from.
std::filesystem::path FindAssets();

/// "zh_TW.UTF-8", or empty.
std::string DeviceLanguage();

}  // namespace Zarnel2::Desktop

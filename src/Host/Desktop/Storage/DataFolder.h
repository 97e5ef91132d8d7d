// Where the player's data is kept.
#pragma once

#include <filesystem>

namespace Zarnel2::Desktop {

/// `$XDG_DATA_HOME/zarnel`, else `~/.local/share/zarnel`. Whoever first writes to it makes it.
std::filesystem::path DefaultDataFolder();

}  // namespace Zarnel2::Desktop

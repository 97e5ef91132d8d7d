/*
 * Works out the data folder from the environment, with the user database as a second source for
 * the home folder, and creates nothing.
 */
#include "Host/Desktop/Storage/DataFolder.h"

#include <cstdlib>

#include <pwd.h>
#include <unistd.h>

namespace Zarnel2::Desktop {
namespace {

std::filesystem::path FromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    // An unset variable and an empty one both give an empty path, which is not absolute either.
    return value ? value : "";
}

std::filesystem::path Home() {
    if (auto home = FromEnvironment("HOME"); !home.empty()) return home;
    const passwd* user = getpwuid(getuid());
    return user ? user->pw_dir : ".";
}

}  // namespace

std::filesystem::path DefaultDataFolder() {
    const std::filesystem::path chosen = FromEnvironment("XDG_DATA_HOME");
    return (chosen.is_absolute() ? chosen : Home() / ".local/share") / "zarnel";  // XDG has a relative path ignored
}

}  // namespace Zarnel2::Desktop

/*
 * Finds the asset folder beside the program or in the source tree, and reads the player's language
 * from the environment.
 */
#include "Host/Desktop/Environment.h"

#include <cstdlib>

#include <SDL.h>

#include "Host/Desktop/Owned.h"

namespace Zarnel2::Desktop {

std::filesystem::path FindAssets() {
    const Owned<char, SDL_free> programFolder(SDL_GetBasePath());
    const auto installed = std::filesystem::path(programFolder ? programFolder.get() : ".") / ZARNEL_INSTALLED_ASSETS;
    return is_directory(installed) ? installed : ZARNEL_SOURCE_ASSETS;
}

std::string DeviceLanguage() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        const std::string_view choices = value;
        // Only the first choice of a list is kept: "de:fr" gives "de", and a value without a colon
        // comes back whole.
        return std::string(choices.substr(0, choices.find(':')));
    }
    return {};
}

}  // namespace Zarnel2::Desktop

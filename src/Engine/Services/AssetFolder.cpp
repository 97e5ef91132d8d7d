/*
 * Reads a whole file below the folder in binary mode, so its bytes arrive unchanged; one that will
 * not open gives nullopt.
 */
#include "Engine/Services/AssetFolder.h"

#include <fstream>
#include <sstream>

namespace Zarnel2::inline Engine {

std::optional<std::string> AssetFolder::Read(std::string_view path) {
    const std::ifstream file(_folder + '/' + std::string(path), std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream contents;
    contents << file.rdbuf();
    return contents.str();
}

}  // namespace Zarnel2::inline Engine

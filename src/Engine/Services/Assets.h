// The files that ship with the game, addressed by their path below assets/.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "Engine/Core/Ambient.h"

namespace Zarnel2::inline Engine {

/// A shipped file is missing or malformed. The game cannot go on, so only the host catches this.
class AssetError : public std::runtime_error {
public:
    AssetError(std::string_view path, std::string_view problem)
        : std::runtime_error(std::string(path) + ": " + std::string(problem)) {}
};

/// Implemented by the host.
class AssetFiles {
public:
    virtual ~AssetFiles() = default;
    virtual std::optional<std::string> Read(std::string_view path) = 0;
};

class Assets : public Ambient<Assets> {
public:
    explicit Assets(AssetFiles& files) : _files(files) {}

    static std::string Read(std::string_view path) {
        std::optional<std::string> contents = Current()._files.Read(path);
        if (!contents) throw AssetError(path, "the file is missing or cannot be read");
        return std::move(*contents);
    }

private:
    AssetFiles& _files;
};

}  // namespace Zarnel2::inline Engine

// Assets that lie in a folder on disk.
#pragma once

#include "Engine/Services/Assets.h"

namespace Zarnel2::inline Engine {

class AssetFolder : public AssetFiles {
public:
    explicit AssetFolder(std::string folder) : _folder(std::move(folder)) {}

    std::optional<std::string> Read(std::string_view path) override;

private:
    std::string _folder;
};

}  // namespace Zarnel2::inline Engine

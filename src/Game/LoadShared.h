// Loads a configuration asset in the form that components hold it.
#pragma once

#include <memory>

#include "Engine/Services/Config.h"

namespace Zarnel2::Game {

template <class Asset>
std::shared_ptr<const Asset> LoadShared(std::string_view path) {
    return std::make_shared<Asset>(LoadConfig<Asset>(path));
}

/// For an asset that the game can do without: a file that says only `null` leaves it unassigned.
template <class Asset>
std::shared_ptr<const Asset> LoadUnlessNull(std::string_view path) {
    std::shared_ptr<Asset> asset;
    ConfigValue::Open(path, [&](const ConfigValue& root) {
        if (!root.IsNull()) ReadConfig(root, *(asset = std::make_shared<Asset>()));
    });
    return asset;
}

}  // namespace Zarnel2::Game

// Loads a configuration asset in the form that components hold it.
#pragma once

#include <memory>

#include "Engine/Services/Config.h"

namespace Zarnel2::Game {

template <class Asset>
std::shared_ptr<const Asset> LoadShared(std::string_view path) {
    return std::make_shared<Asset>(LoadConfig<Asset>(path));
}

}  // namespace Zarnel2::Game

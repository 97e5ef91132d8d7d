// The room that the customers stand in: its walls, floor and furniture, the sign and the memory wall.
#pragma once

#include "Runtime/MemoryWall/MemoryWallController.h"
#include "Runtime/Shell/GameSaveBridge.h"
#include "UI/Shop/ShopCosmeticCatalogSO.h"

namespace Zarnel2::Game {

struct ShopRoom {
    std::shared_ptr<const UI::ShopCosmeticCatalogSO> cosmetics;
    Runtime::MemoryWallController& memoryWall;
};

ShopRoom BuildShopRoom(Node& parent, Runtime::OrderFlowController& flow, Runtime::GameSaveBridge& saveBridge);

}  // namespace Zarnel2::Game

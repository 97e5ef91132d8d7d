// The card on which the shop's floor and sign are chosen.
#pragma once

#include "Game/Shell.h"
#include "UI/Shop/CustomizePopupController.h"

namespace Zarnel2::Game {

UI::CustomizePopupController& BuildCustomizeScreen(Node& parent, const Shell& shell,
                                                   std::shared_ptr<const UI::ShopCosmeticCatalogSO> catalog);

}  // namespace Zarnel2::Game

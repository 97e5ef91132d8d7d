// What the queue and the bench make their customers from. A view's node is centred on its portrait.
#pragma once

#include "UI/Customers/QueueCustomerView.h"
#include "UI/Customers/VendingCustomerView.h"

namespace Zarnel2::Game {

struct CustomerTemplates {
    std::shared_ptr<const UI::CharacterSpriteCatalogSO> characters;
    /// 240 x 290, with the bubble's arrow pointing down.
    Template<UI::QueueCustomerView> queue;
    /// Smaller, being further back, with the bubble's arrow pointing right.
    Template<UI::VendingCustomerView> bench;
};

CustomerTemplates LoadCustomerTemplates();

}  // namespace Zarnel2::Game

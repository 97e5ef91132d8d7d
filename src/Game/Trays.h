// The four trays of ingredients, and the layer that their items are dragged on.
#pragma once

#include "Orders/IngredientVisualCatalogSO.h"
#include "Runtime/Flow/OrderFlowController.h"

namespace Zarnel2::Game {

struct Trays {
    Node& noodles;
    Node& toppings;
    Node& seasonings;
    Node& wrappers;
};

/// Each item's node is named after its ingredient's id.
Trays BuildTrays(Node& counter, Runtime::OrderFlowController& flow, const Runtime::IngredientVisualCatalogSO& visuals);

}  // namespace Zarnel2::Game

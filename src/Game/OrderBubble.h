// The two speech bubbles of a customer: the order, and the reaction that follows it.
#pragma once

#include "UI/Customers/CustomerView.h"

namespace Zarnel2::Game {

/// Where the customer is, as seen from the bubble.
enum class Speaker { Below, Right };

/// The background of each seasoning's word, wherever the word is shown.
std::vector<UI::SeasoningMaterialEntry> SeasoningPills(const Runtime::IngredientVisualCatalogSO& ingredients);

/// Adds both bubbles to the view's node, and wires them to it.
void BuildBubbles(UI::CustomerView& view, Speaker speaker,
                  std::shared_ptr<const Runtime::IngredientVisualCatalogSO> ingredients);

}  // namespace Zarnel2::Game

/*
 * Builds what a bubble shows from an order: IconsOf fills both halves with icons, and Word can
 * then turn one half's seasoning into text.
 */
#include "Domain/OrderBubbleData.h"

namespace Zarnel2::Domain {

OrderBubbleData OrderBubbleData::IconsOf(const Order& order) {
    // Past the end of the list this gives an empty id, so a single topping goes on the left half
    // and the right has none.
    const auto topping = [&](std::size_t i) {
        return i < order.RequiredToppings.size() ? order.RequiredToppings[i] : "";
    };
    return {.service = order.ServiceType,
            .wrapperRequired = !order.RequiredWrapper.empty(),
            .wrapperId = order.RequiredWrapper,
            .left = {order.NoodleA, order.SeasoningA, topping(0)},
            .right = {order.NoodleB, order.SeasoningB, topping(1)},
            .leftMode = HalfVisualMode::IconPlusIcon,
            .rightMode = HalfVisualMode::IconPlusIcon};
}

void OrderBubbleData::Word(Side side, std::string text, HalfVisualMode mode) {
    NoodleSeasoningPair& half = side == Side::Left ? left : right;
    half.useSeasoningText = true;
    half.seasoningText = std::move(text);
    (side == Side::Left ? leftMode : rightMode) = mode;
}

}  // namespace Zarnel2::Domain

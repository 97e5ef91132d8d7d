/*
 * Looks a topping up in an order by its exact id and writes the order out as text.
 */
#include "Domain/Order.h"

#include <algorithm>

#include <fmt/format.h>

namespace Zarnel2::Domain {

bool Order::RequiresTopping(std::string_view id) const {
    return std::find(RequiredToppings.begin(), RequiredToppings.end(), id) != RequiredToppings.end();
}

std::string Order::ToString() const {
    // A missing wrapper or an empty topping list prints as "-", but an empty noodle or seasoning
    // id leaves a gap.
    return fmt::format("Service: {}\nNoodles: {} + {}\nSeasonings: {} + {}\nWrapper: {}\nToppings: {}",
                       ServiceType == Domain::ServiceType::EatIn ? "EatIn" : "SealGo", NoodleA, NoodleB, SeasoningA,
                       SeasoningB, RequiredWrapper.empty() ? "-" : RequiredWrapper,
                       RequiredToppings.empty() ? "-" : fmt::to_string(fmt::join(RequiredToppings, ", ")));
}

}  // namespace Zarnel2::Domain

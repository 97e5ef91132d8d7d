// What one customer wants. Half A is the left of the bubble and half B the right; an empty id means none.
#pragma once

#include <string>
#include <vector>

#include "Domain/Domain.h"

namespace Zarnel2::Domain {

struct Order {
    Domain::ServiceType ServiceType = Domain::ServiceType::EatIn;
    std::string NoodleA, NoodleB;
    std::string SeasoningA, SeasoningB;
    std::string RequiredWrapper;
    std::vector<std::string> RequiredToppings;

    bool RequiresTopping(std::string_view id) const;
    /// Several lines, for logs.
    std::string ToString() const;

    friend bool operator==(const Order&, const Order&) = default;
};

}  // namespace Zarnel2::Domain

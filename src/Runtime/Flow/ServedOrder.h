// The order at the counter: whose it is, how much patience it has left, and which mistakes it has already cost.
#pragma once

#include <bitset>
#include <optional>

#include "Domain/OrderBubbleData.h"
#include "Runtime/Flow/PatienceSystem.h"

namespace Zarnel2::Runtime {

struct ServedOrder {
    enum class Ingredient { Noodle, Seasoning, Topping };

    std::optional<Domain::Order> order;
    Domain::OrderBubbleData bubble;
    Domain::CustomerSource source = Domain::CustomerSource::None;
    /// 0 for an ordinary customer.
    int tutorialStep = 0;
    PatienceSystem patience;
    /// Its outcome has been decided.
    bool busy = false;
    std::bitset<3> penalizedKinds;

    bool TakesInput() const { return order && !busy; }
    /// An ingredient that the order does not ask for costs patience, once for each kind.
    void CheckMistake(Ingredient kind, std::string_view id, int penalty);
    /// The patience stops, but keeps its points for those who still show them.
    void Clear();
    void WriteToLog(int level) const;
};

}  // namespace Zarnel2::Runtime

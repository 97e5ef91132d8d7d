// Judges a served cup against its order.
#pragma once

#include <array>

#include "Domain/CupAssemblyState.h"
#include "Domain/Order.h"

namespace Zarnel2::Domain::OrderEvaluator {

/// The first fault decides: service, noodles, seasonings, toppings, wrapper. The noodles may be on either half, and
/// so, independently, may the seasonings.
EvalResult EvaluateOnCommit(const Order& order, const CupAssemblyState& cup, ServiceType commitType);

/// For each topping slot, the required topping that belongs there in place of what it holds, or an empty id.
std::array<std::string, 2> ComputeToppingFeedbackIds(const Order& order, const CupAssemblyState& cup);

}  // namespace Zarnel2::Domain::OrderEvaluator

// The bench, the vending machine beside it, and the customers who use them.
#pragma once

#include "Game/CustomerTemplates.h"
#include "Game/Rules.h"
#include "Runtime/Customers/VendingCustomersController.h"

namespace Zarnel2::Game {

/// Ties the bench to the flow and to the queue, both ways.
Runtime::VendingCustomersController& BuildBench(Node& area, const Rules& rules, const CustomerTemplates& customers,
                                                Runtime::QueueCustomersController& queue);

}  // namespace Zarnel2::Game

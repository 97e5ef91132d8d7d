// The queue behind the counter, and the candy and hearts that fly to and from it.
#pragma once

#include "Game/CustomerTemplates.h"
#include "Game/Rules.h"
#include "Runtime/Customers/QueueCustomersController.h"

namespace Zarnel2::Game {

/// Ties the queue to the flow, both ways. Where the hearts fly to and the candy comes from is for the caller to set.
Runtime::QueueCustomersController& BuildQueue(Node& area, Node& flights, const Rules& rules,
                                              const CustomerTemplates& customers);

}  // namespace Zarnel2::Game

// The designer's own list of orders, to step through by index in place of generating them. Any index wraps round.
#pragma once

#include <span>
#include <vector>

#include "Domain/OrderBubbleData.h"

namespace Zarnel2::Runtime::GddHardcodedOrders {

int OrderCount();
/// 1 to `OrderCount`.
std::vector<int> GetAvailableLevelNumbers();

Domain::Order Get(int index);
/// A negative index gets the entry's modes, but neither its texts nor its swap of the halves.
Domain::OrderBubbleData GetBubbleData(int orderIndex);
Domain::OrderWithBubble GetNext(int& cursor);

/// A blank order for null.
Domain::Order Clone(const Domain::Order* source);
Domain::HalfVisualMode ModeAt(std::span<const Domain::HalfVisualMode> modes, int index,
                              Domain::HalfVisualMode fallback);

}  // namespace Zarnel2::Runtime::GddHardcodedOrders

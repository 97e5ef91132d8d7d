// Looks after the customers: sees whose order is in hand, and who should be attended to next.
#pragma once

#include <vector>

#include "Player/Gesture.h"

namespace Zarnel2::Autoplay::Waiter {

/// Those on the bench, and then those in the queue.
std::vector<Node*> Customers();
/// The outlined one, or null.
Node* BubbleInHand();
/// Candy for one who has no order; otherwise a tap on whoever can wait least.
std::optional<Gesture> NextMove();

}  // namespace Zarnel2::Autoplay::Waiter

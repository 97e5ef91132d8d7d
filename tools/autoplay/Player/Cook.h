// Works at the counter. It compares the cup's picture with the order before every move, so it can take over any cup.
#pragma once

#include "Domain/Order.h"
#include "Player/Gesture.h"

namespace Zarnel2::Autoplay::Cook {

/// The trays are greyed out while there is no order, and from a serve until its customer has answered.
bool AreTraysOpen();
/// The next drag, or the serve. Nothing when that cannot be touched.
std::optional<Gesture> NextMove(const Domain::Order& order);

}  // namespace Zarnel2::Autoplay::Cook

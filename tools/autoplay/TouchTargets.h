// Finds everything on screen that answers a finger, whether or not something lies over it.
#pragma once

#include <map>

#include "Engine/Scene/Node.h"

namespace Zarnel2::Autoplay {

/// The world rectangle that catches the touch, by the target's name. A customer's bubble is "QueueSlot0/OrderBubble".
using TouchTargets = std::map<std::string, Rect>;

TouchTargets TouchTargetsIn(const Node& screen);

}  // namespace Zarnel2::Autoplay

// How a customer leaves the shop: a walk that gathers pace, and then a fade.
#pragma once

#include <vector>

#include "Engine/Core/Time.h"
#include "Engine/Scene/Node.h"

namespace Zarnel2::Runtime {

struct WalkOff {
    float exitDuration = 0.9f;
    float exitOffsetX = -300;
    float exitFadeAfterDuration = 0.25f;

    /// Walks the customers off together, each from where it stands, and leaves them transparent. Touches pass through
    /// them meanwhile, to whoever they walk in front of.
    Routine Play(std::vector<Ref<Node>> customers, Clock clock) const;
};

}  // namespace Zarnel2::Runtime

// The developers' shortcuts, folded away behind one small button. Unfolded, it leaves the counter free.
#pragma once

#include "Game/Counter.h"

namespace Zarnel2::Game {

void BuildDebugPanel(Node& gameScreen, Runtime::OrderFlowController& flow, const Counter& counter);

}  // namespace Zarnel2::Game

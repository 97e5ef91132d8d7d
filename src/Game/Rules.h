// Loads the game's tuning and adds the components that keep its rules.
#pragma once

#include "Runtime/Flow/OrderFlowController.h"

namespace Zarnel2::Game {

struct Rules {
    std::shared_ptr<const Runtime::ZarnConfigSO> config;
    /// Whoever builds the cup, the queue and the bench sets the flow's references to them.
    Runtime::OrderFlowController& flow;
};

/// The flow goes on the game screen, so that nothing of play runs on the menu.
Rules BuildRules(Node& sceneRoot, Node& gameScreen);

}  // namespace Zarnel2::Game

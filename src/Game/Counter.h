// The counter, where the player's thumb does its work: the cup, the trays and the two serve buttons.
#pragma once

#include "Game/Cup.h"
#include "Game/Trays.h"
#include "UI/Counter/AvailabilityUI.h"

namespace Zarnel2::Game {

struct Counter {
    Cup cup;
    Trays trays;
    Node& candyTray;
    /// Has the serve buttons.
    UI::AvailabilityUI& availability;
};

/// Also gives the flow its serve animation.
Counter BuildCounter(Node& parent, Runtime::OrderFlowController& flow);

}  // namespace Zarnel2::Game

// The cup on the counter: its layers, the halves that take taps and drops, and its animations.
#pragma once

#include "UI/Counter/CupVisualView.h"
#include "UI/Counter/SideSelectionIndicator.h"

namespace Zarnel2::Game {

struct Cup {
    /// Stands still, whatever the cup does.
    Node& root;
    UI::CupVisualView& view;
    UI::SideSelectionIndicator& sides;
    /// The machine and the lid rack are for the caller to set.
    Runtime::CompletionAnimController& serveAnimation;
};

Cup BuildCup(Node& counter, Runtime::OrderFlowController& flow);

}  // namespace Zarnel2::Game

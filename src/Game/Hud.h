// The strip along the top of the shop: hearts, level and the pause button.
#pragma once

#include "Game/Shell.h"
#include "UI/Screens/PauseController.h"

namespace Zarnel2::Game {

struct Hud {
    /// The picture in the heart counter, where earned hearts fly to.
    Node& heartIcon;
};

Hud BuildHud(Node& parent, const Shell& shell, UI::PauseController& pause);

}  // namespace Zarnel2::Game

// How to play, on one card.
#pragma once

#include "Game/Shell.h"
#include "UI/Screens/HelpScreenController.h"

namespace Zarnel2::Game {

UI::HelpScreenController& BuildHelpScreen(Node& parent, const Shell& shell);

}  // namespace Zarnel2::Game

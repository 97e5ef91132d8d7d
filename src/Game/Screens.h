// Every screen around play, wired to one another.
#pragma once

#include "Game/Shell.h"
#include "UI/Screens/PauseController.h"
#include "UI/Screens/SettingsScreenController.h"

namespace Zarnel2::Game {

struct Screens {
    UI::PauseController& pause;
    UI::SettingsScreenController& settings;
    /// Cards that the pause screen opens go here.
    Node& overPause;
};

/// All screens share one drawing layer, so each lies over those that were built before it.
Screens BuildScreens(Node& root, Node& gameScreen, const Shell& shell);

}  // namespace Zarnel2::Game

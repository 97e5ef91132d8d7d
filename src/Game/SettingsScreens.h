// The settings card with its erase confirmation, and the language card.
#pragma once

#include "Game/Shell.h"
#include "UI/Screens/SettingsScreenController.h"

namespace Zarnel2::Game {

UI::SettingsScreenController& BuildSettingsScreen(Node& parent, const Shell& shell);
Node& BuildLanguageScreen(Node& parent, const Shell& shell);

}  // namespace Zarnel2::Game

// The street outside the shop: the main menu, and the loading screen that follows it.
#pragma once

#include "Game/Shell.h"

namespace Zarnel2::Game {

Node& BuildTitleScreen(Node& root, const Shell& shell, Node& languageScreen);
Node& BuildLoadingScreen(Node& root);

}  // namespace Zarnel2::Game

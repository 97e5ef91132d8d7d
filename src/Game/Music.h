// The two tunes.
#pragma once

#include "Engine/Scene/Node.h"

namespace Zarnel2::Game {

/// It finds the screens that it listens to by itself.
void BuildMusic(Node& sceneRoot);

}  // namespace Zarnel2::Game

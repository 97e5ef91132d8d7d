// The game as it ships: loads the assets, builds every screen and wires every reference.
#pragma once

#include "Engine/Scene/Scene.h"

namespace Zarnel2::Game {

struct SceneOptions {
    /// Adds the developers' panel.
    bool debug = false;
};

Scene::Builder ShippedScene(SceneOptions options = {});

}  // namespace Zarnel2::Game

// Refuses shipped files with which the game would start but could not be played: a tray slot that no picture fills, a
// button without its text. Each is an AssetError that names the file and the field or key, raised while the scene is
// built, and so before anything is saved.
#pragma once

#include <set>
#include <string>

#include "Engine/Scene/Node.h"
#include "Runtime/Config/ZarnConfigSO.h"

namespace Zarnel2::Game {

/// Every id of the configuration is in the ingredient catalogue.
void CheckIngredientsAreKnown(const Runtime::ZarnConfigSO& config);

/// The keys of the texts that the menus, the orders and the customers under `root` show.
std::set<std::string> KeysOfTextsShown(Node& root, const Runtime::ZarnConfigSO& config);

/// The fallback locale has every text that is shown.
void CheckTextsAreThere(Node& root, const Runtime::ZarnConfigSO& config);

}  // namespace Zarnel2::Game

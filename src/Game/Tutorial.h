// What teaches the game: the tutorial's overlay and controller, and the notice about orders worded by feeling.
#pragma once

#include "Game/TutorialRows.h"

namespace Zarnel2::Game {

void BuildTutorial(Node& parent, const TutorialSubjects& subjects);

}  // namespace Zarnel2::Game

// Plays tricks on a running game, one after another, each drawn by its weight.
#pragma once

#include "Monkey/Dice.h"
#include "Rig.h"

namespace Zarnel2::Autoplay {

/// For at least that many frames. It ends with no finger down, and with the game in focus.
void MakeMischief(Rig& rig, Dice& dice, int frames);

}  // namespace Zarnel2::Autoplay

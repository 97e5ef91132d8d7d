// The job of --levels: a newcomer plays from the title screen, and does what the tutorial says.
#pragma once

#include "Logbook.h"
#include "Options.h"

namespace Zarnel2::Autoplay {

/// It ends early only on the popup at the end of the game. Throws when anything goes wrong.
void PlayLevels(const Options& options, Logbook& logbook);

}  // namespace Zarnel2::Autoplay

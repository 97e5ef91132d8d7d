// The job of --print-layout: where to touch the menu, a full shop and the pause screen, for driving the real window.
#pragma once

#include "Logbook.h"
#include "Options.h"

namespace Zarnel2::Autoplay {

/// One object, from each target's name to [x, y, width, height] in stage units from the top left.
std::string LayoutAsJson(Options options, Logbook& logbook);

}  // namespace Zarnel2::Autoplay

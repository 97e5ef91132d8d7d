// Touches with no sense to them.
#pragma once

#include "Monkey/Playground.h"

namespace Zarnel2::Autoplay::Tricks {

void Tap(Playground& at);
void Drag(Playground& at);
void Fidget(Playground& at);
void DoubleTap(Playground& at);
void UseTwoFingers(Playground& at);

}  // namespace Zarnel2::Autoplay::Tricks

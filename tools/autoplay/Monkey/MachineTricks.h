// What a device does to a game: idle and long frames, interruptions, turns of the screen, and death.
#pragma once

#include "Monkey/Playground.h"

namespace Zarnel2::Autoplay::Tricks {

void Linger(Playground& at);
void Stall(Playground& at);
/// For longer than anything in the game is prepared to wait.
void WalkAway(Playground& at);
void ToggleFocus(Playground& at);
void SendToTheBackground(Playground& at);
void Resize(Playground& at);
void QuitAndReturn(Playground& at);

}  // namespace Zarnel2::Autoplay::Tricks

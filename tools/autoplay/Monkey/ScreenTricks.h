// Tricks that leave the shop for the screens around it, at any moment.
#pragma once

#include "Monkey/Playground.h"

namespace Zarnel2::Autoplay::Tricks {

void Restart(Playground& at);
void Erase(Playground& at);
void VisitTheMenu(Playground& at);
void PressEscape(Playground& at);
void Pause(Playground& at);
void Ambush(Playground& at);
void ChangeLanguage(Playground& at);
void RenameTheShop(Playground& at);

}  // namespace Zarnel2::Autoplay::Tricks

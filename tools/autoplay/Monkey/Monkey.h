// The job of --monkey: it starts from saved games of every kind and makes mischief in them. Every so often it stops;
// the shop must then come to rest, and the player must be able to earn the next heart.
#pragma once

#include "Checks/Inspector.h"
#include "Monkey/Dice.h"
#include "Rig.h"

namespace Zarnel2::Autoplay {

class Monkey {
public:
    Monkey(const Options& options, Logbook& logbook);

    /// Throws when anything goes wrong.
    void Run();

private:
    Inspector MeasureAFullShop();
    void LaunchSomeSavedGame();
    Domain::GameSaveData RollRecord();
    void Inspect();
    void WalkBackIntoTheShop();

    const long _framesToRun;
    Figures& _figures;
    Dice _dice;
    Rig _rig;
    const Inspector _inspector = MeasureAFullShop();
};

}  // namespace Zarnel2::Autoplay

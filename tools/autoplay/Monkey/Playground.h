// All that a trick has to play with.
#pragma once

#include "Monkey/Paws.h"

namespace Zarnel2::Autoplay {

struct Playground {
    Rig& rig;
    Dice& dice;
    Testing::Shop& shop = rig.shop;
    Paws paws{rig, dice};
    bool focused = true;
};

}  // namespace Zarnel2::Autoplay

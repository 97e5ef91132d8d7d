// The monkey's fingers. They are as quick as the frames allow, and some of them stay down while others go on.
#pragma once

#include <set>

#include "Monkey/Dice.h"
#include "Rig.h"

namespace Zarnel2::Autoplay {

class Paws {
public:
    Paws(Rig& rig, Dice& dice) : _shop(rig.shop), _logbook(rig.logbook), _dice(dice) {}

    /// On a touch target, as a rule, and sometimes anywhere at all.
    Gesture AnyTap();
    Gesture AnyDrag();

    void Make(const Gesture& gesture);
    /// Says whether there was one.
    bool TryMake(const std::optional<Gesture>& gesture);
    /// With two fingers, in the very same frames.
    void MakeTogether(const Gesture& one, const Gesture& other);
    /// Puts a spare finger down, or moves, lifts or loses one that is down.
    void Fidget();
    void LiftAll();

private:
    void Queue(PointerInput::Phase phase, int finger, Vec2 point);

    Testing::Shop& _shop;
    Logbook& _logbook;
    Dice& _dice;
    std::set<int> _heldFingers;
};

}  // namespace Zarnel2::Autoplay

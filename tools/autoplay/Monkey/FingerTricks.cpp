/*
 * Rolls gestures and passes them to the playground's paws, which turn them into touches and
 * frames.
 */
#include "Monkey/FingerTricks.h"

namespace Zarnel2::Autoplay::Tricks {
namespace {

Gesture AnyGesture(Playground& at) {
    if (const auto move = at.dice.Percent(40) ? at.rig.player.NextMove() : std::nullopt) return *move;
    return at.dice.Percent(75) ? at.paws.AnyTap() : at.paws.AnyDrag();
}

}  // namespace

void Tap(Playground& at) {
    at.paws.Make(at.paws.AnyTap());
}

void Drag(Playground& at) {
    at.paws.Make(at.paws.AnyDrag());
}

void Fidget(Playground& at) {
    at.paws.Fidget();
}

void DoubleTap(Playground& at) {
    const Gesture gesture = AnyGesture(at);
    at.paws.Make(gesture);
    for (int frames = at.dice.Between(0, 8); frames > 0; --frames) at.shop.Step();
    at.paws.Make(gesture);
}

void UseTwoFingers(Playground& at) {
    // The first gesture is rolled in a statement of its own because arguments have no fixed order
    // of evaluation, and both calls throw the same dice.
    const Gesture one = AnyGesture(at);
    at.paws.MakeTogether(one, AnyGesture(at));
}

}  // namespace Zarnel2::Autoplay::Tricks

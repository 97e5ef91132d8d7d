/*
 * Turns gestures into pointer events and steps the shop so that the game receives them. Make
 * presses with finger 0, MakeTogether uses 0 and 1, and Fidget keeps to 2 and 3, so a finger that
 * Fidget leaves down is not pressed again by the others. Gestures hold world points, which Queue
 * converts with the viewport of that moment.
 */
#include "Monkey/Paws.h"

#include "TouchTargets.h"

namespace Zarnel2::Autoplay {
namespace {

using Phase = PointerInput::Phase;

constexpr int MainFinger = 0, OtherFinger = 1;
constexpr std::array SpareFingers{2, 3};

}  // namespace

Gesture Paws::AnyTap() {
    const TouchTargets targets = TouchTargetsIn(Scene::Root());
    // An empty list must not reach OneOf, whose throw would then take a remainder by zero.
    const bool aimless = targets.empty() || _dice.Percent(20);
    const auto [name, rect] =
        aimless ? TouchTargets::value_type("anywhere", Canvas::GetViewport().Visible()) : _dice.OneOf(targets);
    const Vec2 point = _dice.PointIn(rect);
    return {fmt::format("{} at {:.0f},{:.0f}", name, point.x, point.y), point};
}

Gesture Paws::AnyDrag() {
    const Gesture from = AnyTap();
    const auto cup = Gesture::Tap(_dice.Percent(50) ? "CupLeft" : "CupRight");
    const Gesture to = cup && _dice.Percent(70) ? *cup : AnyTap();
    return {fmt::format("from {} to {}", from.description, to.description), from.from, to.from};
}

void Paws::Make(const Gesture& gesture) {
    _logbook.Note("paw: " + gesture.description);
    const Vec2 end = gesture.to.value_or(gesture.from);
    Queue(Phase::Down, MainFinger, gesture.from);
    // In one case of five the press gets no frame of its own before the move or release.
    if (_dice.Percent(80)) _shop.Step();
    if (gesture.to) _shop.MoveTo(end);
    _shop.Release(end);
}

bool Paws::TryMake(const std::optional<Gesture>& gesture) {
    if (gesture) Make(*gesture);
    return gesture.has_value();
}

void Paws::MakeTogether(const Gesture& one, const Gesture& other) {
    _logbook.Note(fmt::format("two paws: {}; {}", one.description, other.description));
    for (const Phase phase : {Phase::Down, Phase::Move, Phase::Up}) {
        const auto pointOf = [&](const Gesture& it) {
            // A tap has no end point, so its finger stays where it went down while the other one
            // drags.
            return phase == Phase::Down ? it.from : it.to.value_or(it.from);
        };
        Queue(phase, MainFinger, pointOf(one));
        Queue(phase, OtherFinger, pointOf(other));
        _shop.Step();
    }
}

void Paws::Fidget() {
    const int finger = _dice.OneOf(SpareFingers);
    const Gesture place = AnyDrag();
    // The insertion succeeds only for a finger that was up, and such a finger can do nothing but
    // go down.
    const bool wasUp = _heldFingers.insert(finger).second;
    const Phase phase =
        wasUp ? Phase::Down : _dice.OneOf(std::array{Phase::Move, Phase::Move, Phase::Up, Phase::Cancel});
    constexpr std::array Verbs{"down", "moves", "up", "lost"};
    // The verbs have to stand in the order of the Phase values, which serve as the index.
    _logbook.Note(fmt::format("finger {} {}: {}", finger, Verbs[static_cast<std::size_t>(phase)], place.description));

    // AnyDrag fills in the end point every time, so it can be dereferenced here.
    Queue(phase, finger, wasUp ? place.from : *place.to);
    if (phase == Phase::Up || phase == Phase::Cancel) _heldFingers.erase(finger);
    _shop.Step();
}

void Paws::LiftAll() {
    for (const int finger : std::exchange(_heldFingers, {})) _shop.CancelTouch(finger);
}

void Paws::Queue(Phase phase, int finger, Vec2 point) {
    _shop.GetApp().Queue(PointerInput{phase, finger, Canvas::GetViewport().WorldToScreen(point)});
}

}  // namespace Zarnel2::Autoplay

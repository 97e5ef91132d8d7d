// A competent player of the shipped game. It goes only by what is on the screen, and only touches the screen, at a
// human pace. It remembers nothing, so it can take over at any moment, from the title screen on:
//
//     Shop shop = Shop::AtLevel(100);
//     Player(shop).PlayUntil([] { return Shop::Hearts() == 3; }, 5min);
#pragma once

#include "Player/Gesture.h"
#include "Support/TouchDriver.h"

namespace Zarnel2::Autoplay {

class Player {
public:
    static constexpr Testing::Seconds TapTime{0.3f}, DragTime{0.7f};

    explicit Player(Testing::TouchDriver& glass) : _glass(glass) {}

    /// Before it is made.
    Event<const Gesture&> OnGesture;

    /// Looks at the goal between moves. Throws a DriverError when the time is up.
    void PlayUntil(const std::function<bool()>& goal, Testing::Seconds limit);
    /// Makes one move, or watches for a moment when there is none to make.
    void Act();

    /// Nothing while it is best to wait, and on the popup at the end of the game.
    std::optional<Gesture> NextMove() const;
    /// The tap that leads on from a screen, or from whatever covers the shop.
    static std::optional<Gesture> WayIntoTheShop();
    void Make(const Gesture& gesture);

private:
    std::optional<Gesture> NextMoveInTheShop() const;
    void Tap(Vec2 point);
    void Drag(Vec2 from, Vec2 to);

    Testing::TouchDriver& _glass;
};

}  // namespace Zarnel2::Autoplay

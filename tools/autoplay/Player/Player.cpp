/*
 * Plays in a loop of looking, choosing and touching. PlayUntil calls Act until the goal holds, Act
 * asks NextMove for a single gesture, and Make turns that into presses, moves and releases on the
 * glass. Each choice is worked out afresh from the scene and the drawn frame, so nothing has to be
 * reset between moves.
 */
#include "Player/Player.h"

#include "Engine/Core/Ease.h"
#include "Player/BubbleReader.h"
#include "Player/Cook.h"
#include "Player/Lesson.h"
#include "Player/Waiter.h"

namespace Zarnel2::Autoplay {
namespace {

using Testing::Seconds;
using Testing::TouchDriver;

constexpr Seconds Glance{0.1f};
constexpr Seconds TapHold{0.1f};
constexpr int GlideFrames = 30;

// With a bubble in hand the player waits for the trays to open; without one, until nothing is left
// under Flights.
bool IsAnAnswerOnItsWay() {
    return Waiter::BubbleInHand() ? !Cook::AreTraysOpen() : !TouchDriver::Find("Flights").Children().empty();
}

}  // namespace

void Player::PlayUntil(const std::function<bool()>& goal, Seconds limit) {
    const double deadline = Time::Now(Clock::Real) + limit.count();
    while (!goal()) {
        // Looked at only between moves, so the last move may overrun the limit. The goal is tested
        // first, so one that is reached late still counts.
        if (Time::Now(Clock::Real) > deadline) {
            throw Testing::DriverError(fmt::format("the player got nowhere in {} s", limit.count()));
        }
        Act();
    }
}

void Player::Act() {
    if (const std::optional<Gesture> move = NextMove()) return Make(*move);
    _glass.Wait(Glance);
}

// The order of the questions matters. A tap that the tutorial asks for goes ahead even while an
// answer is on its way, and the popup is dismissed only when the shop offers no move.
std::optional<Gesture> Player::NextMove() const {
    if (auto way = WayIntoTheShop()) return way;
    if (!TouchDriver::IsShown("GameScreen") || TouchDriver::IsShown("FinishedPopup")) return std::nullopt;
    if (auto tap = Lesson::AskedTap()) return tap;
    if (IsAnAnswerOnItsWay()) return std::nullopt;
    if (auto move = NextMoveInTheShop()) return move;
    return Lesson::Dismissal();
}

std::optional<Gesture> Player::WayIntoTheShop() {
    for (const char* way : {"LanguageScreen/BackButton", "EraseCancelButton", "SettingsScreen/BackButton",
                            "HelpScreen/BackButton", "CustomizeScreen/BackButton", "ResumeButton", "StartButton"}) {
        if (auto tap = Gesture::Tap(way)) return tap;
    }
    // The wall counts as the present screen only while it holds the centre of the visible canvas.
    // When no touch reaches it, the popup's ring is tapped instead.
    const Node* wall = TouchDriver::TryFind("MemoryWall");
    if (!wall || !wall->WorldRect().Contains(Canvas::GetViewport().Visible().Centre())) return std::nullopt;
    const std::optional<Gesture> tap = Gesture::Tap(*wall);
    return tap ? tap : Lesson::Dismissal();
}

std::optional<Gesture> Player::NextMoveInTheShop() const {
    Node* bubble = Waiter::BubbleInHand();
    if (!bubble) return Waiter::NextMove();
    // An order that cannot be read gives no move, and NextMove then falls back on the dismissal.
    const std::optional<Domain::Order> order = BubbleReader::Read(Sight(_glass.Drawn()), *bubble);
    return order ? Cook::NextMove(*order) : std::nullopt;
}

void Player::Make(const Gesture& gesture) {
    OnGesture.Raise(gesture);
    if (gesture.to) return Drag(gesture.from, *gesture.to);
    Tap(gesture.from);
}

void Player::Tap(Vec2 point) {
    _glass.Press(point);
    _glass.Wait(TapHold);
    _glass.Release(point);
    // Fills the tap up to TapTime: 0.1 s held, then 0.2 s after the release.
    _glass.Wait(TapTime - TapHold);
}

void Player::Drag(Vec2 from, Vec2 to) {
    _glass.Press(from);
    // Counts from 1 to 30, so the first step already leaves the start and the last one lands on
    // the end point. The float counter keeps the division from being a whole-number one.
    for (float frame = 1; frame <= GlideFrames; ++frame) {
        _glass.MoveTo(Lerp(from, to, Ease::SmoothStep(frame / GlideFrames)));
    }
    _glass.Release(to);
    // Each step of the glide is reckoned as one frame. If a frame lasts 1/60 s, the glide takes
    // 0.5 s and 0.2 s are left to wait.
    _glass.Wait(DragTime - Seconds(GlideFrames * TouchDriver::FrameTime));
}

}  // namespace Zarnel2::Autoplay

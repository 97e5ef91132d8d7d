/*
 * Lets the player choose sensible moves and the paws carry them out, then spoils the timing or the
 * cup. FillTheCup stops short of the serve and hands it back unmade, so that its callers decide
 * what happens before it.
 */
#include "Monkey/ServingTricks.h"

#include "Player/Waiter.h"

namespace Zarnel2::Autoplay::Tricks {
namespace {

using namespace Testing;

bool IsAServe(const Gesture& gesture) {
    // The match is on the description's text: if that wording changed, FillTheCup would make the
    // serve itself instead of handing it back.
    return gesture.description.starts_with("tap ServeButtons");
}

bool IsAnyoneAboutToGiveUp() {
    return std::ranges::any_of(Waiter::Customers(), [](Node* customer) {
        const Ref<Slider> bar = customer->GetInChildren<Slider>(Search::ActiveOnly);
        return bar && bar->Value() <= 10;
    });
}

std::optional<Gesture> FillTheCup(Playground& at) {
    // Ten moves are the limit, so a cup that does not get finished yields nothing, just as when
    // the player has no move.
    for (int moves = 0; moves < 10; ++moves) {
        const std::optional<Gesture> move = at.rig.player.NextMove();
        if (!move || IsAServe(*move)) return move;
        at.paws.Make(*move);
    }
    return std::nullopt;
}

}  // namespace

void PlayOneMove(Playground& at) {
    at.rig.player.Act();
}

void OfferCandy(Playground& at) {
    at.paws.TryMake(Gesture::Tap("CandyTray"));
}

void ServeACup(Playground& at) {
    at.paws.TryMake(FillTheCup(at));
}

void PlayInHaste(Playground& at) {
    for (int moves = at.dice.Between(1, 10); moves > 0; --moves) at.paws.TryMake(at.rig.player.NextMove());
}

void ServeAWrongCup(Playground& at) {
    const std::optional<Gesture> serve = FillTheCup(at);
    if (!serve) return;
    const Node& tray =
        Shop::Find(at.dice.OneOf(std::array{"NoodleTray", "SeasoningTray", "ToppingTray", "WrapperTray"}));
    const int item = at.dice.Between(0, static_cast<int>(tray.Children().size()) - 1);
    // The serve was worked out before this drag and is made without asking the player again, who
    // would compare the cup with the order and might correct it.
    at.paws.TryMake(Gesture::Drag(tray.Children()[static_cast<std::size_t>(item)]->name, "CupRight"));
    at.paws.Make(*serve);
}

// So that an outcome and somebody's time-out overlap.
void ServeAtTheLastMoment(Playground& at) {
    const std::optional<Gesture> serve = FillTheCup(at);
    if (!serve) return;
    at.rig.logbook.Note("wait for a patience to run low");
    for (int frames = 0; frames < 300 && !IsAnyoneAboutToGiveUp(); ++frames) at.shop.Step(Time::LongestFrame);
    // Up to 24 more of the longest frames put the serve on either side of the time-out.
    for (int frames = at.dice.Between(0, 24); frames > 0; --frames) at.shop.Step(Time::LongestFrame);
    if (at.dice.Percent(50)) OfferCandy(at);
    if (at.dice.Percent(30)) return ServeAWrongCup(at);
    at.paws.Make(*serve);
}

}  // namespace Zarnel2::Autoplay::Tricks

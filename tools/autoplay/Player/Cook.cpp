/*
 * Finds the next move by comparing the sprites in the cup with the order, in turn for noodles,
 * seasonings, toppings and wrapper; when nothing is left to place, the move is the serve. Nothing
 * is remembered between calls, so a drag that has not changed the picture is proposed again.
 */
#include "Player/Cook.h"

#include "Engine/Canvas/Image.h"
#include "Player/Pantry.h"
#include "Support/TouchDriver.h"

namespace Zarnel2::Autoplay::Cook {
namespace {

using Testing::TouchDriver;

struct Placing {
    std::string ingredient;
    std::string_view half = "CupLeft";
};

std::string InCup(const std::string& layer) {
    const Sprite* sprite = TouchDriver::Find("Cup/" + layer).Get<Image>()->sprite;
    return sprite ? Pantry::PicturedBy(sprite->name) : "";
}

std::optional<Placing> NextOfPair(const std::string& layer, std::string left, std::string right) {
    const std::string onLeft = InCup("LeftPart/" + layer), onRight = InCup("RightPart/" + layer);
    // For an order of A and B with B already on the left, the swap makes B the left one, and the
    // next move is A on the right instead of replacing B.
    if (onLeft == right || onRight == left) std::swap(left, right);  // the other way round is as good
    if (onLeft != left) return Placing{left};
    if (onRight != right) return Placing{right, "CupRight"};
    return std::nullopt;
}

std::optional<Placing> NextTopping(const Domain::Order& order) {
    const std::string first = InCup("Topping1"), second = InCup("Topping2");
    // Unwanted toppings are dealt with before any wanted one is added, so they do not take up its
    // place.
    for (const std::string& placed : {first, second}) {
        if (!placed.empty() && !order.RequiresTopping(placed)) return Placing{placed};  // a second one takes it off
    }
    for (const std::string& wanted : order.RequiredToppings) {
        if (wanted != first && wanted != second) return Placing{wanted, first.empty() ? "CupLeft" : "CupRight"};
    }
    return std::nullopt;
}

std::optional<Placing> NextPlacing(const Domain::Order& order) {
    if (auto noodle = NextOfPair("Noodle", order.NoodleA, order.NoodleB)) return noodle;
    if (auto seasoning = NextOfPair("Seasoning", order.SeasoningA, order.SeasoningB)) return seasoning;
    if (auto topping = NextTopping(order)) return topping;
    if (order.RequiredWrapper.empty() || InCup("Wrapper") == order.RequiredWrapper) return std::nullopt;
    return Placing{order.RequiredWrapper};
}

}  // namespace

bool AreTraysOpen() {
    // The first item stands for all the trays, and only full opacity counts: a tray still fading
    // in is not open.
    return TouchDriver::Find("NoodleTray").Children().front()->GetGraphic()->color.a == 1;
}

std::optional<Gesture> NextMove(const Domain::Order& order) {
    if (const auto placing = NextPlacing(order)) return Gesture::Drag(placing->ingredient, placing->half);
    return Gesture::Tap(order.ServiceType == Domain::ServiceType::EatIn ? "EatInButton" : "SealGoButton");
}

}  // namespace Zarnel2::Autoplay::Cook

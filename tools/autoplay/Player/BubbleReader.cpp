/*
 * Builds an order from the active parts of a bubble: Sight tells what can be seen on them, and
 * Pantry turns that into ingredient ids. The helpers do not stop at a part they cannot read; they
 * clear _legible and go on, and Read drops the whole order at the end.
 */
#include "Player/BubbleReader.h"

#include "Player/Pantry.h"

namespace Zarnel2::Autoplay {
namespace {

Node* PartOf(Node& within, std::string_view name) {
    return within.FindNamed(name, Search::ActiveOnly);
}

}  // namespace

std::optional<Domain::Order> BubbleReader::Read(const Sight& sight, Node& bubble) {
    BubbleReader reader(sight);
    // A bubble with no wrapper part gives an empty id and stays legible, unlike one whose wrapper
    // cannot be made out.
    Domain::Order order{.ServiceType = reader.ReadService(bubble),
                        .RequiredWrapper = reader.ReadIngredient(bubble, "Wrapper")};
    reader.ReadHalf(*PartOf(bubble, "LeftHalf"), order.NoodleA, order.SeasoningA, order.RequiredToppings);
    reader.ReadHalf(*PartOf(bubble, "RightHalf"), order.NoodleB, order.SeasoningB, order.RequiredToppings);
    return reader._legible ? std::optional(order) : std::nullopt;
}

Domain::ServiceType BubbleReader::ReadService(Node& bubble) {
    const std::string_view badge = _sight.SpriteOn(*PartOf(bubble, "Service"));
    if (badge.empty()) _legible = false;
    // An empty badge comes out as SealGo too, but by then the order is already marked as
    // illegible.
    return badge.ends_with("eat_in") ? Domain::ServiceType::EatIn : Domain::ServiceType::SealGo;
}

void BubbleReader::ReadHalf(Node& half, std::string& noodle, std::string& seasoning,
                            std::vector<std::string>& toppings) {
    noodle = ReadIngredient(half, "Noodle");
    seasoning = ReadIngredient(half, "Seasoning");
    // Each half needs a noodle and a seasoning, while a topping may be absent.
    if (noodle.empty() || seasoning.empty()) _legible = false;
    if (const std::string topping = ReadIngredient(half, "Topping"); !topping.empty()) toppings.push_back(topping);
}

std::string BubbleReader::ReadIngredient(Node& within, const std::string& part) {
    const Node* picture = PartOf(within, part);
    const Node* word = PartOf(within, part + "Word");
    if (!picture && !word) return {};
    std::string id = picture ? Pantry::PicturedBy(_sight.SpriteOn(*picture)) : Pantry::NamedBy(_sight.WordsOn(*word));
    if (id.empty()) _legible = false;
    return id;
}

}  // namespace Zarnel2::Autoplay

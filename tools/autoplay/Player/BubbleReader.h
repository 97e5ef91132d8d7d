// Reads an order off a speech bubble, from the sprites and the words that can be seen on it.
#pragma once

#include "Domain/Order.h"
#include "Player/Sight.h"

namespace Zarnel2::Autoplay {

class BubbleReader {
public:
    /// Nothing when any part of it is hidden or means nothing to the player.
    static std::optional<Domain::Order> Read(const Sight& sight, Node& bubble);

private:
    explicit BubbleReader(const Sight& sight) : _sight(sight) {}

    Domain::ServiceType ReadService(Node& bubble);
    void ReadHalf(Node& half, std::string& noodle, std::string& seasoning, std::vector<std::string>& toppings);
    /// From the picture of that name, or from the word that stands in for it. Empty when the bubble has neither.
    std::string ReadIngredient(Node& within, const std::string& part);

    const Sight& _sight;
    bool _legible = true;
};

}  // namespace Zarnel2::Autoplay

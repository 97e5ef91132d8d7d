// What a frame shows of a node: it must be in the draw list, on the screen, and under no bubble, banner or card.
#pragma once

#include "Engine/Scene/Node.h"

namespace Zarnel2::Autoplay {

class Sight {
public:
    explicit Sight(const DrawList& drawn) : _drawn(drawn) {}

    // Empty for what cannot be seen.
    std::string_view SpriteOn(const Node& node) const;
    std::string WordsOn(const Node& node) const;

private:
    const DrawItem* ItemOf(const Node& node) const;

    const DrawList& _drawn;
};

}  // namespace Zarnel2::Autoplay

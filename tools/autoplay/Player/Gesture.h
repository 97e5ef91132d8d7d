// One thing that a finger does: a tap, or a drag from one point to another.
#pragma once

#include <optional>
#include <string>

#include "Engine/Scene/Node.h"

namespace Zarnel2::Autoplay {

struct Gesture {
    /// For the logbook.
    std::string description;
    Vec2 from{0};
    std::optional<Vec2> to;

    // Nothing when no touch reaches the node, or no active node has the path.
    static std::optional<Gesture> Tap(const Node& node);
    static std::optional<Gesture> Tap(std::string_view path);
    static std::optional<Gesture> Drag(std::string_view path, std::string_view ontoPath);
};

}  // namespace Zarnel2::Autoplay

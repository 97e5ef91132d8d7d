/*
 * Turns a node or its path into a touch at a point that a finger can reach, with a line for the
 * logbook. A drag is made of two such taps, of which it keeps only the points.
 */
#include "Player/Gesture.h"

#include "Support/TouchDriver.h"

namespace Zarnel2::Autoplay {

using Testing::TouchDriver;

std::optional<Gesture> Gesture::Tap(const Node& node) {
    const std::optional<Vec2> point = TouchDriver::ReachablePoint(node);
    if (!point) return std::nullopt;
    // The node must have a parent, whose name goes first, as in "tap QueueSlot0/SelectButton".
    return Gesture{fmt::format("tap {}/{}", node.Parent()->name, node.name), *point};
}

std::optional<Gesture> Gesture::Tap(std::string_view path) {
    const Node* node = TouchDriver::TryFind(path);
    return node ? Tap(*node) : std::nullopt;
}

std::optional<Gesture> Gesture::Drag(std::string_view path, std::string_view ontoPath) {
    const std::optional<Gesture> grab = Tap(path), drop = Tap(ontoPath);
    if (!grab || !drop) return std::nullopt;
    return Gesture{fmt::format("drag {} onto {}", path, ontoPath), grab->from, drop->from};
}

}  // namespace Zarnel2::Autoplay

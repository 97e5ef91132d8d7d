/*
 * Walks down from a screen and records, under each touch target's name, the rectangle of a graphic
 * that catches its touches. A graphic belongs to the nearest node, itself or above it, that has a
 * click or drag handler.
 */
#include "TouchTargets.h"

#include "Engine/Canvas/Pointer.h"

namespace Zarnel2::Autoplay {
namespace {

bool AnswersTouches(const Node& node) {
    return node.Get<ClickHandler>() || node.Get<DragHandler>();
}

// A select button goes by its parent's name, so the one in QueueSlot0 is listed as "QueueSlot0".
std::string NameOf(const Node& target) {
    if (target.name == "SelectButton") return target.Parent()->name;
    return target.name == "OrderBubble" ? target.Parent()->name + '/' + target.name : target.name;
}

void Collect(const Node& node, const Node* target, TouchTargets& targets) {
    // Leaves out the whole branch, children included.
    if (!node.IsActiveSelf() || node.alpha == 0) return;
    if (AnswersTouches(node)) target = &node;
    const Graphic* graphic = node.GetGraphic();
    if (target && graphic && graphic->hitTarget && graphic->IsLive()) {
        // The first rectangle under a name stays, so a parent's graphic wins over those of its
        // children.
        targets.emplace(NameOf(*target), node.WorldRect());
    }
    for (const auto& child : node.Children()) Collect(*child, target, targets);
}

}  // namespace

TouchTargets TouchTargetsIn(const Node& screen) {
    TouchTargets targets;
    Collect(screen, nullptr, targets);
    return targets;
}

}  // namespace Zarnel2::Autoplay

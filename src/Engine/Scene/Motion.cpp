/*
 * Tweens one member of a node from its present value to a goal. MoveTo, ScaleTo and FadeTo pick
 * the member for Animate, and Pulse awaits ScaleTo twice, there and back.
 */
#include "Engine/Scene/Motion.h"

namespace Zarnel2::inline Engine {
namespace {

template <class Value>
Routine Animate(Ref<Node> node, Value Node::*property, Value goal, Clock clock, float duration, Easing ease) {
    if (!node) co_return;
    const Value start = (*node).*property;
    co_await Tween(clock, duration, ease, [&](float f) {
        // Checked at each step, since the node may be deleted while the tween waits.
        if (node) (*node).*property = Lerp(start, goal, f);
    });
}

}  // namespace

Routine MoveTo(Ref<Node> node, Vec2 position, Clock clock, float duration, Easing ease) {
    return Animate(node, &Node::position, position, clock, duration, ease);
}

Routine ScaleTo(Ref<Node> node, float scale, Clock clock, float duration, Easing ease) {
    return Animate(node, &Node::scale, scale, clock, duration, ease);
}

Routine FadeTo(Ref<Node> node, float alpha, Clock clock, float duration, Easing ease) {
    return Animate(node, &Node::alpha, alpha, clock, duration, ease);
}

Routine Pulse(Ref<Node> node, Clock clock, PulseShape shape) {
    if (!node) co_return;
    const AtRest rest(*node, node->scale);
    node->scale = *rest;
    // With a duration of 0.4 and peakAt 0.25, the way there takes 0.1 and the way back 0.3.
    co_await ScaleTo(node, *rest * shape.peak, clock, shape.duration * shape.peakAt, shape.toPeak);
    co_await ScaleTo(node, *rest, clock, shape.duration * (1 - shape.peakAt), shape.toRest);
}

}  // namespace Zarnel2::inline Engine

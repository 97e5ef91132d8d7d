// The movements that sequences are made of. Each reads its start value when it begins, ends exactly on its goal, and
// does nothing for a node that is missing or gone.
#pragma once

#include "Engine/Core/Guards.h"
#include "Engine/Core/Waits.h"
#include "Engine/Scene/Node.h"

namespace Zarnel2::inline Engine {

Routine MoveTo(Ref<Node> node, Vec2 position, Clock clock, float duration, Easing ease = Ease::Linear);
Routine ScaleTo(Ref<Node> node, float scale, Clock clock, float duration, Easing ease = Ease::Linear);
/// Fades the node as a group.
Routine FadeTo(Ref<Node> node, float alpha, Clock clock, float duration, Easing ease = Ease::Linear);

struct PulseShape {
    float peak = 1;      // times the resting scale
    float duration = 0;  // there and back
    Easing toPeak = Ease::In;
    Easing toRest = Ease::Out;
    float peakAt = 0.5f;  // the fraction of the duration at which it turns
};

/// Scales the node to the peak and back. However it is stopped or overlapped, the node ends at its resting scale.
Routine Pulse(Ref<Node> node, Clock clock, PulseShape shape);

}  // namespace Zarnel2::inline Engine
